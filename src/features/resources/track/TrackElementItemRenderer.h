#pragma once

#include "features/resources/track/ZigzagLayout.h"
#include "features/resources/vo/BaseResourceVO.h"

#include <QColor>
#include <QPointF>

/// One cell of the guided track: its piece of the path, the arrow from the cell before, and the resource's tile.
/// The piece is chosen by the resource's enable state and the cell's place on the path.
class TrackElementItemRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its track")

    Q_PROPERTY(BaseResourceVO *data READ data CONSTANT)
    Q_PROPERTY(QString positionType READ positionType NOTIFY lookChanged)
    Q_PROPERTY(QString indexType READ indexType NOTIFY lookChanged)
    Q_PROPERTY(QString directionType READ directionType NOTIFY lookChanged)
    /// The key of the path piece; empty for none.
    Q_PROPERTY(QString background READ background NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored READ isMirrored NOTIFY lookChanged)
    Q_PROPERTY(bool arrowVisible READ isArrowVisible NOTIFY lookChanged)
    Q_PROPERTY(qreal arrowRotation READ arrowRotation NOTIFY lookChanged)
    Q_PROPERTY(bool arrowMirrored READ isArrowMirrored NOTIFY lookChanged)
    /// Where the arrow's corner lies, about which it is turned and mirrored.
    Q_PROPERTY(QPointF arrowPosition READ arrowPosition NOTIFY lookChanged)
    /// Transparent keeps the arrow's own colours.
    Q_PROPERTY(QColor arrowColor READ arrowColor NOTIFY lookChanged)
    /// How far right of the cell's centre the tile's centre lies.
    Q_PROPERTY(qreal tileOffset READ tileOffset NOTIFY lookChanged)

public:
    static constexpr QSizeF SIZE{276, 305};
    static constexpr qreal ARROW_SIZE = 34;
    static constexpr qreal TILE_Y = 42;

    TrackElementItemRenderer(std::shared_ptr<BaseResourceVO> resource, QObject *parent);

    BaseResourceVO *data() const { return m_resource.get(); }
    const QString &positionType() const { return m_positionType; }
    const QString &indexType() const { return m_indexType; }
    const QString &directionType() const { return m_directionType; }
    void setTags(const ZigzagLayout::Tags &tags);

    QString background() const;
    bool isMirrored() const { return m_directionType == ZigZagDirectionType::LEFT; }
    bool isArrowVisible() const;
    qreal arrowRotation() const { return isFirstInRow() ? 90 : 0; }
    bool isArrowMirrored() const { return isMirrored() && !isFirstInRow(); }
    QPointF arrowPosition() const;
    QColor arrowColor() const;
    qreal tileOffset() const;

    /// Opens the resource unless it is locked.
    Q_INVOKABLE void click();

signals:
    void lookChanged();

private:
    bool isFirstInRow() const { return m_positionType == ZigZagPositionType::FIRST_IN_ROW; }

    std::shared_ptr<BaseResourceVO> m_resource;
    QString m_positionType;
    QString m_indexType;
    QString m_directionType;
};
