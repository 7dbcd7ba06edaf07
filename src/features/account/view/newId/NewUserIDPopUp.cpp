/*
 * Hands a new training's credentials on: as one line of text on the clipboard, with a message
 * popup to confirm it, or to the main controller as a PDF.
 */
#include "features/account/view/newId/NewUserIDPopUp.h"

#include "features/account/view/newId/NewIDMessagePopup.h"
#include "session/model/MainModel.h"
#include "ui/navigation/IMainController.h"
#include "ui/popup/PopupFactory.h"

#include <QClipboard>
#include <QGuiApplication>

void NewUserIDPopUp::copy() const
{
    // One line such as "<label> anna, <label> secret", its labels in the current language.
    QGuiApplication::clipboard()->setText(MainModel::localized("newIdUsername") + ' ' + username() + ", "
                                          + MainModel::localized("newIdPassword") + ' ' + password());
    PopupFactory::instance()->showPopup(PopupTypes::NEW_ID_MESSAGE_POPUP,
                                        {.message = MainModel::localized("copyCreditsMessage")});
}

void NewUserIDPopUp::sendPdf() const
{
    IMainController::instance()->generateAndSendPDF(username(), password(), m_training.productID);
}
