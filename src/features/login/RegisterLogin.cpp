/*
 * Enters the login feature's commands, dialogs, view and first-login overlay in the app's
 * registries, and arranges for the login checks to follow the start of the app. It has to run
 * before `startedUp` is emitted, because a connection made later would miss that signal and the
 * checks would not run.
 */
#include "features/login/RegisterLogin.h"

#include "base/util/MeasureUtil.h"
#include "features/login/business/ForgotResetCredentialsCommand.h"
#include "features/login/business/GetLoginInfoCommand.h"
#include "features/login/business/LoginEvents.h"
#include "features/login/controller/LoginController.h"
#include "features/login/popup/LanguageSelectionPopup.h"
#include "features/login/popup/SelectOrganizationPopup.h"
#include "features/login/popup/SessionExpiredPopup.h"
#include "features/login/tour/FirstTimeLoginOverlay.h"
#include "features/login/view/LoginView.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ApplicationFrame.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/popup/PopupFactory.h"

void registerLogin()
{
    Commands::add<GetLoginInfoCommand>(CommandEvent::GET_LOGIN_INFO);
    Commands::add<ForgotResetCredentialsCommand>(CommandEvent::FORGOT_RESET_CREDENTIALS);
    // This request has no command class of its own and is bound to a delegate method instead.
    Commands::addRemote(CommandEvent::GET_NOLT_SERVERS, &MainDelegate::getNoltServers);

    PopupFactory *popups = PopupFactory::instance();
    popups->registerPopup(PopupTypes::SELECT_POPUP);
    popups->registerPopup(PopupTypes::LANGUAGE_SELECTION_POPUP);
    popups->registerPopup(PopupTypes::SESSION_EXPIRED_POPUP);

    ViewRegistry::add<LoginView>(AppViews::LOGIN_VIEW);
    ApplicationFrame::instance()->setFirstTimeLoginOverlay(std::make_unique<FirstTimeLoginOverlay>());

    // A frame later, so that the first secure connection is not made before the login screen has been drawn.
    LoginController *login = LoginController::instance();
    // With `login` as the context object, the connection ends with the controller, so the lambda
    // cannot run on a deleted one.
    QObject::connect(AppEvents::instance(), &AppEvents::startedUp, login, [login] {
        MeasureUtil::callAfterNFrames(1, login, [login] { login->checkLoginNotifications(); });
    });
}
