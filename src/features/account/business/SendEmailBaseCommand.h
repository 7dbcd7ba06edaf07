#pragma once

#include "features/account/business/MailResult.h"
#include "features/account/platform/EmailSound.h"
#include "features/account/view/email/SendPdfPopup.h"
#include "session/business/BaseWendrelCommand.h"
#include "session/model/UserRoleType.h"
#include "session/vo/BaseUserVO.h"
#include "ui/popup/PopupFactory.h"

#include <QStringList>

/// Asks for the recipients, then has a server e-mail something to them. A dialog that closes without OK drops the
/// command. It never fails over, so that nobody gets the mail twice.
template <typename Data>
class SendEmailBaseCommand : public BaseWendrelCommand<Data, NoData>
{
protected:
    virtual void sendDataOnServer(const QStringList &toEmails) = 0;

    void onSent()
    {
        this->onSuccess();
        EmailSound::instance()->play();
        MailResult::showTip("sendMailSuccess");
    }

private:
    void execute() final
    {
        const auto user = MainModel::instance()->user();
        if (!user) {
            this->drop();
            return;
        }
        const SendPdfPopup *popup = PopupFactory::instance()->showPopup(
            PopupTypes::SEND_EMAIL_POPUP, {.extData = user->roleType() == UserRoleType::COACH ? user->email : QString(),
                                           .context = this,
                                           .okHandler = [this](const QStringList &toEmails) { onSending(toEmails); }});
        m_dropOnClose = QObject::connect(popup, &BasePopup::closed, this, [this] { this->drop(); });
    }

    void onSending(const QStringList &toEmails)
    {
        QObject::disconnect(m_dropOnClose);
        this->attempt([&] { sendDataOnServer(toEmails); });
    }

    QMetaObject::Connection m_dropOnClose;
};
