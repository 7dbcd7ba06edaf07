/*
 * Calls the delegate operation it was built with, passing the command's data and the recipients,
 * and sorts the answer: SENT ends in onSent(), everything else fails the command.
 */
#pragma once

#include "features/account/business/SendEmailBaseCommand.h"

/// Has a gateway server make a PDF and e-mail it: a credentials sheet, a training plan or a progress report.
template <typename Data>
class SendPdfCommand final : public SendEmailBaseCommand<Data>
{
public:
    using Operation = void (MainDelegate::*)(const Data &, const QStringList &) const;

    explicit SendPdfCommand(Operation operation)
        : m_operation(operation)
    {
    }

private:
    void sendDataOnServer(const QStringList &toEmails) override
    {
        const MainDelegate call = this->delegate([this](const Value &result) { onEmailSend(result); });
        (call.*m_operation)(this->data(), toEmails);
    }

    void onEmailSend(const Value &result)
    {
        if (result == MailResult::SENT) {
            this->onSent();
            return;
        }
        if (result == MailResult::INVALID_ADDRESS)
            MailResult::showMessage("sendMailInvalidEmailAddress");
        else if (result == MailResult::NOT_SENT)
            MailResult::showMessage("sendMailUnknownError");
        // False holds back the general failure popup, as the two known refusals have shown their
        // own message above; the answer itself travels on as the fault's data.
        this->onCommandFailed({.data = result}, false);
    }

    Operation m_operation;
};
