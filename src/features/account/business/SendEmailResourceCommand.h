#pragma once

#include "features/account/business/SendEmailBaseCommand.h"

/// Has the resource-centre server e-mail the material with the given resource id.
class SendEmailResourceCommand final : public SendEmailBaseCommand<int>
{
    void sendDataOnServer(const QStringList &toEmails) override;
};
