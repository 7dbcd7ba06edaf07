/*
 * Sends the reset request and takes its outcome, good or bad, down one path: ask for the e-mail
 * address, or show the text and finish. The open flag decides whether an answer may still change
 * the form, since it can arrive after the form was closed.
 */
#include "features/login/view/PasswordResetForm.h"

#include "features/login/business/LoginEvents.h"
#include "features/login/controller/LoginController.h"
#include "session/model/MainModel.h"
#include "ui/navigation/UIController.h"
#include "ui/navigation/UIUtil.h"

namespace {

/// An untouched field goes to the server as the empty text, not as null.
QString asText(const QString &field)
{
    return field.isNull() ? "" : field;
}

} // namespace

void PasswordResetForm::close()
{
    // The waiting flag stays, as only the answer to the request ends the wait.
    m_open = false;
    m_asksForEmail = false;
    m_userName.clear();
    m_email.clear();
    emit changed();
}

void PasswordResetForm::onResetClick()
{
    UIUtil::clearFocus();
    m_waiting = true;
    emit changed();
    LoginController::resetCredentials(
        asText(m_userName), asText(m_email),
        {.context = this,
         .success = [this](const QString &text) { onPasswordChanged(text); },
         .fault = [this](const Fault &fault) { onPasswordChangeError(fault.faultString); },
         .dropped = [this] { onPasswordChangeError({}); }});
}

void PasswordResetForm::onPasswordChanged(const QString &text)
{
    if (text == ENTER_MAIL_KEY) {
        m_asksForEmail = m_open;
    } else if (!text.isEmpty()) {
        UIController::instance()->showNotification(text);
        if (m_open)
            emit finished();
    }
    m_waiting = false;
    emit changed();
}

void PasswordResetForm::onPasswordChangeError(const QString &text)
{
    // A dropped call brings no text, and an empty text would end the wait without telling the user
    // anything.
    onPasswordChanged(text.isEmpty() ? MainModel::localized("NoInternetConnection") : text);
}
