#pragma once

#include "ui/popup/BaseNotificationTip.h"

/// The message tip: one text, which goes by itself and which nothing closes early.
class NotificationTip : public BaseNotificationTip
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString message READ message CONSTANT)

public:
    static constexpr std::chrono::milliseconds AUTO_HIDE_DELAY{8000};

    explicit NotificationTip(QString message)
        : m_message(std::move(message))
    {
        closeAfter(AUTO_HIDE_DELAY);
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};
