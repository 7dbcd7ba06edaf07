#pragma once

#include "ui/components/PaintedItem.h"

#include <QColor>

/// Shows the picture of a key (see `AssetConsts`), at its natural size unless given another.
class Picture : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER m_key NOTIFY keyChanged)
    /// Paints the whole picture in one colour, keeping its transparency. "transparent" keeps its own colours.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(bool crop MEMBER m_crop NOTIFY lookChanged)
    Q_PROPERTY(bool mirror MEMBER m_mirror NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void keyChanged();
    void lookChanged();

private:
    QString m_key;
    QColor m_tint = Qt::transparent;
    qreal m_radius = 0;
    bool m_crop = false;
    bool m_mirror = false;
};
