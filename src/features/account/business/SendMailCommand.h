#pragma once

#include "features/account/business/MailResult.h"
#include "session/business/Command.h"

/// Hands a finished mail to a gateway server: a plain e-mail, or the support form. A server that does not send it
/// counts as failed, so the next one is tried. When the last answer was an unknown one, the fault's data is true.
template <typename Data>
class SendMailCommand final : public Command<Data, bool>
{
public:
    using Operation = void (MainDelegate::*)(const Data &) const;

    explicit SendMailCommand(Operation operation)
        : m_operation(operation)
    {
    }

private:
    void execute() override
    {
        const MainDelegate call = this->delegate([this](const Value &result) { onResult(result); });
        (call.*m_operation)(this->data());
    }

    void onResult(const Value &result)
    {
        if (result == MailResult::SENT) {
            MailResult::showTip("SendSupportMailSuccess");
            this->onSuccess(true);
            return;
        }
        const bool isUnknown = result != MailResult::INVALID_ADDRESS && result != MailResult::NOT_SENT;
        MailResult::showMessage(isUnknown ? "SendMailUnknownError" : "SendToAddressInvalid");
        BaseCommand::onFailed({.data = isUnknown}, true);
    }

    void onFailed(const Fault &fault, bool showPopup) override
    {
        if (fault.data.contains("errorDetails"))
            onResult(fault.data);
        else
            BaseCommand::onFailed(fault, showPopup);
    }

    Operation m_operation;
};
