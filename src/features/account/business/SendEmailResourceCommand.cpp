/*
 * Posts the resource id with the recipients, and announces the resource as e-mailed without
 * waiting for the answer.
 */
#include "features/account/business/SendEmailResourceCommand.h"

#include "ui/navigation/AppEvents.h"

void SendEmailResourceCommand::sendDataOnServer(const QStringList &toEmails)
{
    post(ServerConsts::EMAIL_RESOURCE, {{"resourceId", data()}, {"emailAddresses", toEmails}},
         [this](const Value &) { onSent(); });
    emit AppEvents::instance()->resourceEmailed(data());
}
