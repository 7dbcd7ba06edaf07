#pragma once

#include "features/login/vo/LoginNotificationVO.h"
#include "ui/popup/BaseNotificationTip.h"

/// A login notice that lets the user sign in. It goes by itself when the notice ends.
class LoginNotificationTip : public BaseNotificationTip
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString header MEMBER m_header CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    explicit LoginNotificationTip(const LoginNotificationVO &notice)
        : m_header(notice.header)
        , m_message(notice.body)
    {
        closeAfter(notice.getTimeLeft());
    }

private:
    QString m_header;
    QString m_message;
};
