#pragma once

#include "features/resources/vo/BaseResourceVO.h"

#include <QColor>
#include <QPointer>

/// The logic of a resource tile: its look follows the resource's status, and a tap on a resource that is not locked
/// is announced. `WendrelItemRenderer` draws it, for every kind.
class BaseWendrelItemRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(BaseResourceVO *data READ data WRITE setData NOTIFY lookChanged)
    /// "default", "down", "unlocked" or "locked".
    Q_PROPERTY(QString state READ state NOTIFY lookChanged)
    Q_PROPERTY(bool touchable READ isTouchable NOTIFY lookChanged)
    Q_PROPERTY(QString iconKey READ iconKey NOTIFY lookChanged)
    Q_PROPERTY(QString tileName READ tileName NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY lookChanged)
    Q_PROPERTY(qreal descriptionOpacity READ descriptionOpacity NOTIFY lookChanged)

public:
    explicit BaseWendrelItemRenderer(QObject *parent = nullptr);

    BaseResourceVO *data() const { return m_data; }
    void setData(BaseResourceVO *resource);

    const QString &state() const { return m_state; }
    bool isTouchable() const { return m_data && !m_data->isLocked(); }
    QString iconKey() const;
    QString tileName() const;
    QColor tint() const;
    qreal descriptionOpacity() const { return m_data && m_data->isLocked() ? 0.35 : 1; }

    /// A press shows only on an unlocked tile.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    Q_INVOKABLE void click();

signals:
    void lookChanged();
    /// A tap on a resource that is not locked.
    void itemClick(BaseResourceVO *resource);

private:
    void applyStatus();

    QPointer<BaseResourceVO> m_data;
    QString m_state = "default";
    QString m_restingState = "default";
    QMetaObject::Connection m_statusConnection;
};
