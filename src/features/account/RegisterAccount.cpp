/*
 * Connects the account features to the rest of the app through its registries. Commands are
 * registered under their event names, popups under their types and views under their keys, so
 * other code can reach them without knowing the classes. It also provides the image picker and
 * lets the settings controller react when the user's settings are loaded.
 */
#include "features/account/RegisterAccount.h"

#include "features/account/business/AccountEvents.h"
#include "features/account/business/SendEmailResourceCommand.h"
#include "features/account/business/SendMailCommand.h"
#include "features/account/business/SendPdfCommand.h"
#include "features/account/business/StartNewTrainingCommand.h"
#include "features/account/controller/SettingsController.h"
#include "features/account/platform/FileImagePicker.h"
#include "features/account/view/newId/NewIDMessagePopup.h"
#include "features/account/view/newId/NewIDView.h"
#include "features/account/view/newId/NewUserIDPopUp.h"
#include "features/account/view/settings/PicturePickerPopup.h"
#include "features/account/view/settings/SettingsMessagePopup.h"
#include "features/account/view/settings/SettingsView.h"
#include "features/account/view/support/ContactSupportPopup.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/popup/PopupFactory.h"

namespace {

void registerCommands()
{
    using namespace CommandEvent;
    // The PDF commands share one template and differ in the type of their request and in the
    // delegate method given here. A new kind of PDF needs only another such line.
    Commands::add<SendPdfCommand<Record>>(SEND_USER_DETAILS_PDF, &MainDelegate::getUserDetailsPDF);
    Commands::add<SendPdfCommand<TrainingPlanPdfRequest>>(GET_TRAINING_PLAN_PDF, &MainDelegate::getTrainingPlanPdf);
    Commands::add<SendPdfCommand<QString>>(GET_PROGRESS_REPORT_PDF, &MainDelegate::getProgressReportPdf);
    Commands::add<SendEmailResourceCommand>(EMAIL_RESOURCE);
    // The two mail commands follow the same pattern with their own template.
    Commands::add<SendMailCommand<EmailRequest>>(SEND_EMAIL_COMMAND, &MainDelegate::sendEmail);
    Commands::add<SendMailCommand<ContactFormRequest>>(SEND_CONTACT_FORM_COMMAND, &MainDelegate::sendContactForm);
    Commands::add<StartNewTrainingCommand>(START_NEW_TRAINING);
}

void registerPopups()
{
    // The popups are registered by type alone; no class is named here.
    PopupFactory *popups = PopupFactory::instance();
    popups->registerPopup(PopupTypes::SEND_EMAIL_POPUP);
    popups->registerPopup(PopupTypes::NEW_USER_POPUP);
    popups->registerPopup(PopupTypes::NEW_ID_MESSAGE_POPUP);
    popups->registerPopup(PopupTypes::SETTINGS_MESSAGE_POPUP);
    popups->registerPopup(PopupTypes::CONTACT_SUPPORT_POPUP);
    popups->registerPopup(PopupTypes::PICTURE_PICKER_POPUP);
}

} // namespace

void registerAccount()
{
    registerCommands();
    registerPopups();
    // The user is looked up when the function runs and not at registration, so the view gets
    // whoever is the user by then.
    ViewRegistry::add<SettingsView>(AppViews::SETTINGS_VIEW,
                                    {.data = [] { return MainModel::instance()->user().get(); }});
    ViewRegistry::add<NewIDView>(AppViews::NEW_ID_VIEW, {.rebuilt = true});
    // The picker is registered under its interface, so code that asks for an ImagePicker does not
    // depend on the file-based one. The unique_ptr hands over its ownership.
    AppScope::provide<ImagePicker>(std::make_unique<FileImagePicker>());
    // Each call of registerAccount would add another connection, and the settings would then be
    // applied more than once for one signal, so it must run only once.
    QObject::connect(AppEvents::instance(), &AppEvents::userSettingsLoaded, SettingsController::instance(),
                     &SettingsController::applyUserSettingsLocal);
}
