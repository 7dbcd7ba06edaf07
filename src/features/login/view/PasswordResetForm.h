#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The login screen's form for a forgotten password: the user name, and then the e-mail address if the server asks.
class PasswordResetForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    Q_PROPERTY(bool asksForEmail READ asksForEmail NOTIFY changed)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY changed)

public:
    using QObject::QObject;

    void open() { m_open = true; }
    /// Empties the form. An answer that is still on its way will only show its tip.
    void close();

    Q_INVOKABLE void onResetClick();

    bool asksForEmail() const { return m_asksForEmail; }
    bool isWaiting() const { return m_waiting; }

signals:
    void changed();
    /// The user has been told the outcome, and the form is no longer needed.
    void finished();

private:
    void onPasswordChanged(const QString &text);
    void onPasswordChangeError(const QString &text);

    QString m_userName;
    QString m_email;
    bool m_open = false;
    bool m_asksForEmail = false;
    bool m_waiting = false;
};
