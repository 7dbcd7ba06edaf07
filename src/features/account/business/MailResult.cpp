/*
 * Looks up the localized text for a key and shows it, as a notification for a tip and in a popup
 * for a message.
 */
#include "features/account/business/MailResult.h"

#include "session/model/MainModel.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"

void MailResult::showTip(const QString &key)
{
    UIController::instance()->showNotification(MainModel::localized(key));
}

void MailResult::showMessage(const QString &key)
{
    PopupFactory::instance()->showPopup(PopupTypes::MESSAGE_POPUP, {.message = MainModel::localized(key)});
}
