#pragma once

#include "base/platform/Timer.h"
#include "ui/view/Skinned.h"

#include <QVariantAnimation>

/// A note at the top right of the screen that blocks nothing and fades out as it closes. `UIController` stacks them.
class BaseNotificationTip : public Skinned
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal yPosition READ yPosition NOTIFY changed)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY changed)

public:
    explicit BaseNotificationTip(QObject *parent = nullptr);

    QString skinProperty() const override { return QStringLiteral("tip"); }

    qreal yPosition() const { return m_yPosition; }
    void setYPosition(qreal y);
    qreal height() const { return skin() ? skin()->height() : 0; }
    /// 0 until the tip has its place.
    qreal opacity() const;

    /// Fades out, then announces `closed`. Harmless when repeated.
    void close();

signals:
    void changed();
    void closed();

protected:
    void closeAfter(Clock::Duration delay);

private:
    QVariantAnimation m_fade;
    qreal m_yPosition = 0;
    bool m_placed = false;
    bool m_closing = false;
};
