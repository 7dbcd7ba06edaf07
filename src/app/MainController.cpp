/*
 * Carries the app from launch to login, through a user's session and back to the login view,
 * keeping the model, stored data and navigation in step. At launch init restores what was stored
 * and opens the login view. setUserData then puts a user into the model, and loadAdminPanel or
 * loadTrainingApp starts the work. Callbacks of the session's commands are bound to m_session,
 * which clearData resets, while those for the string table use m_strings. logout is the common way
 * out, for a failed load as well as for a closed training app.
 */
#include "app/MainController.h"

#include "app/StartUp.h"
#include "base/consts/AppConsts.h"
#include "base/platform/Platform.h"
#include "base/storage/StorageManager.h"
#include "base/util/Logger.h"
#include "base/util/MeasureUtil.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/business/RunningCommands.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "session/model/PermissionsModel.h"
#include "session/model/ProductType.h"
#include "session/util/EnvironmentUtils.h"
#include "session/util/ProductHelper.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"

#include <QGuiApplication>

namespace {

constexpr int OWN_ROLE = 0;

QString localized(const QString &key)
{
    return MainModel::instance()->getLocalizedString(key);
}

} // namespace

// The network controller is initialised first and the application's signals are connected last, so
// a change of state that arrives through them finds it ready to renew the token.
void MainController::init()
{
    Logger::logDebug("Launch app: " + EnvironmentUtils::getDefaultEnvironmentInfo().toString());
    NetworkController::instance()->init();
    // Without a stored table the strings are requested in the last language. No handler is passed,
    // so the steps below do not depend on the outcome.
    if (!StartUp::restoreStrings())
        loadStrings(StartUp::getLastLanguage());
    StartUp::restoreCredentials();
    StartUp::restoreLastProduct();
    StartUp::setupColorScheme();
    StartUp::updateAppVersion();

    NavigationController::instance()->goToView(
        AppViews::LOGIN_VIEW,
        {.context = this, .handler = [this] {
             emit AppEvents::instance()->startedUp();
             // Loading the system's network monitor takes a few milliseconds that the login screen does not wait for.
             MeasureUtil::callAfterNFrames(1, this, [] { NetworkController::instance()->watchInterfaces(); });
         }});

    Platform::requestBackgroundExecution();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &MainController::onApplicationStateChanged);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &MainController::onExit);
}

void MainController::onApplicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    // The exchange stores the new state and yields the old one, so only a real change goes on.
    // Going from inactive to suspended gives false twice and stops here, as does a first report of
    // active, because m_active starts as true.
    if (std::exchange(m_active, active) == active)
        return;
    active ? Logger::turnOn() : Logger::turnOff();
    NetworkController::instance()->renewToken();
    Logger::logDebug(active ? "Application has been activated!" : "Application has been deactivated!");
}

// Settings are filed under the user name of the current credentials. With no user in the model, or
// a user without settings, nothing is written.
void MainController::onExit()
{
    const MainModel *model = MainModel::instance();
    if (const auto user = model->user(); user && user->userSettings)
        StorageManager::instance()->saveUserSettings(model->credentials().userName, *user->userSettings);
}

// Both handlers run only while `context` is alive, so a screen that closes during the load is not
// called back. A dropped request ends like a failed one, through failureHandler, so a waiting
// caller hears of either.
void MainController::loadStrings(const QString &code, const QObject *context, std::function<void()> handler,
                                 std::function<void()> failureHandler)
{
    Q_ASSERT(context || !handler);
    const auto setStrings = [code, caller = QPointer(context),
                             handler = std::move(handler)](const QHash<QString, QString> &table) {
        Logger::logDebug("Set strings");
        // The table is in the model before the handler runs, so the handler can already read the
        // new strings. The language is stored only here, on success; a failed load leaves the
        // stored one as it was.
        MainModel::instance()->setStringResources(table);
        StorageManager::instance()->setLanguage(code);
        if (handler && caller)
            handler();
    };
    const auto giveUp = [caller = QPointer(context), failureHandler = std::move(failureHandler)] {
        if (failureHandler && caller)
            failureHandler();
    };
    Commands::runEvent(CommandEvent::GET_STRINGS, code,
                       {.context = m_strings.renew(), .success = setStrings, .fault = giveUp, .dropped = giveUp});
}

void MainController::setLastProductType(const EnumVO &product)
{
    StorageManager::instance()->saveLastLaunchedProductType(product);
    MainModel::instance()->setLastProductType(product);
}

// Replaces the user in the model; null signs the user out. The credentials must be set beforehand,
// since the user name is taken from them. setUser comes last, so whatever it notifies finds the
// name filled in and the permissions applied.
void MainController::setUserData(std::shared_ptr<BaseUserVO> user)
{
    MainModel *model = MainModel::instance();
    // The old user is reset before the new one is filled, so `user` must not be the object that
    // the model already holds, or its data would be reset too.
    if (const auto previous = model->user())
        previous->reset();
    if (user) {
        user->userName = model->credentials().userName;
        user->setAllDataLoaded(true);
        PermissionsModel::instance()->applyUser(*user);
    }
    model->setUser(std::move(user));
}

// The order matters: the session's scope is reset first, and sessionCleared goes out while the
// model still holds the user, who is removed last.
void MainController::clearData()
{
    m_session.reset();
    emit AppEvents::instance()->sessionCleared();
    RunningCommands::instance()->serverChooser().reset();
    setUserData(nullptr);
}

// Serves as the user's logout and as the way back from failures. The token timer stops before the
// data goes, and popups and overlays are hidden before the login view opens, so that none of them
// is left over it.
void MainController::logout()
{
    NetworkController::instance()->stopTokenRenewTimer();
    clearData();
    MainModel::instance()->setShowLoginPanel(true);
    MainModel::instance()->setNavigationPanelVisible(false);
    UIController::instance()->hideIdleApplicationSpinner();

    NavigationController *navigation = NavigationController::instance();
    navigation->hideHelpOverlay();
    PopupFactory::instance()->hideAllPopups();
    navigation->hideFirstTimeLoginOverlay();
    navigation->goToView(AppViews::LOGIN_VIEW, {.state = ViewStateVO{AppViews::LOGIN_NORMAL_STATE}});
}

// The permissions decide which requests are sent, so setUserData has to have applied the user's
// before this runs. A failed sequence logs the user out, while a dropped one only takes the
// spinner away.
void MainController::loadAdminPanel()
{
    MainModel::instance()->setNavigationPanelVisible(true);
    Logger::logDebug("MainController loadAdminPanel");
    UIController::instance()->showApplicationSpinner();
    NetworkController::instance()->startTokenRenewTimer();

    QList<CommandVO> requests;
    if (PermissionsModel::instance()->currentTemplate().facade.canGetProducts)
        requests.append(productsRequest());
    requests.append(userSettingsRequest());
    Commands::runEvent(CommandEvent::EXECUTE_SEQUENCE, requests,
                       {.context = m_session.context(),
                        .success = [] { NavigationController::instance()->goToHome(); },
                        .fault = [this] { logout(); },
                        .dropped = [] { UIController::instance()->hideApplicationSpinner(); }});

    // Recorded outside the success callback, so it does not depend on how the sequence ends.
    setLastProductType(ProductType::ADMIN_PANEL);
}

// Only builds the command; the caller decides when it runs. The reply refills the existing
// products list instead of replacing it.
CommandVO MainController::productsRequest()
{
    const auto store = [](const ProductLists &lists) { MainModel::instance()->productsList()->refill(lists); };
    return {CommandEvent::GET_PRODUCTS, {}, {.context = m_session.context(), .success = store}};
}

// Built anew for each use: as a step of the sequence in loadAdminPanel, and on its own when the
// user chooses to try again.
CommandVO MainController::userSettingsRequest()
{
    const auto apply = [](const SettingsVO &settings) {
        emit AppEvents::instance()->userSettingsLoaded(settings);
        StartUp::setupColorScheme();
    };
    const auto askAgain = [this](const Fault &fault) { onUserSettingsFailed(fault); };
    return {CommandEvent::GET_USER_SETTINGS,
            OWN_ROLE,
            {.context = m_session.context(), .success = apply, .fault = askAgain}};
}

void MainController::onUserSettingsFailed(const Fault &fault)
{
    // Without a connection the user already has the message of its loss.
    if (!MainModel::instance()->isNetworkConnectionAvailable())
        return;
    UIController::instance()->hideApplicationSpinner();
    // A status code of 0 is shown as a server timeout, and any other, such as 500, as a general
    // error. Each retry uses the same fault handler, so the question returns until the request
    // succeeds or the user cancels, which logs out.
    PopupFactory::instance()
        ->showPopup(PopupTypes::CONFIRM_POPUP, {.message = localized(fault.statusCode == 0 ? "ServerTimeout" : "Error"),
                                                .context = m_session.context(),
                                                .okHandler = [this] { Commands::runCommand(userSettingsRequest()); },
                                                .cancelHandler = [this] { logout(); }})
        ->setPopupType(ConfirmPopup::TRY_AGAIN_CANCEL);
}

void MainController::loadTrainingApp(TrainingLaunch launch)
{
    Q_ASSERT(launch.context || !launch.closeHandler);
    const MainModel *model = MainModel::instance();
    // With a user signed in, a given trainee borrows that user's token and language, written into
    // the caller's own object. Without a trainee, a clone of the user is launched. With nobody
    // signed in, the trainee goes as given.
    if (const auto user = model->user(); user && launch.trainee) {
        launch.trainee->token = user->token;
        launch.trainee->langCode = user->langCode;
    } else if (user) {
        launch.trainee = user->clone();
    }

    // Captured after the trainee is settled, as the lambda copies `launch`. Leaving for the login
    // screen takes precedence: closeHandler is not called then.
    const auto onClosed = [this, launch, caller = QPointer(launch.context)] {
        if (launch.exitToLoginScreen)
            logout();
        else if (launch.closeHandler && caller)
            launch.closeHandler();
    };
    // After the message is confirmed, a failed launch ends as a closed one does, so the caller
    // gets its closeHandler or the user the login screen.
    const auto onFailed = [this, onClosed] {
        PopupFactory::instance()->showPopup(
            PopupTypes::MESSAGE_POPUP,
            {.message = localized("trainingAppError"), .context = m_session.context(), .okHandler = onClosed});
    };
    Commands::runEvent(CommandEvent::LAUNCH_TRAINING_APPLICATION,
                       {launch.credentials.value_or(model->credentials()), launch.trainee, launch.exitToLoginScreen},
                       {.context = m_session.context(), .success = onClosed, .fault = onFailed});
}

// The demo credentials take the place of the model's, and closing the demo logs out, which clears
// the session.
void MainController::loadTrainingAppDemo()
{
    loadTrainingApp({.exitToLoginScreen = true,
                     .trainee = std::make_shared<TraineeUserVO>(),
                     .credentials = AppConsts::DEMO_USER_CREDS()});
}

void MainController::generateAndSendPDF(const QString &userName, const QString &password, const QString &productId)
{
    const auto coach = MainModel::instance()->user();
    if (!coach)
        return;
    const QString product = ProductHelper::getLocalizedProductNameByProgramVersion(Value(productId).toInt());
    const QString title = localized("CredentialsTitle") + ' ' + product;
    // For a coach Ann of the organisation Club, the text ends in "Ann, Club."
    const QString description =
        localized("CredentialsDescription") + ' ' + coach->name + ", " + coach->parentOrgName + '.';

    Commands::runEvent(CommandEvent::SEND_USER_DETAILS_PDF, Record{{"credentialsTitle", title},
                                                                   {"programVersion", product},
                                                                   {"description", description},
                                                                   {"password", password},
                                                                   {"userName", userName},
                                                                   {"nameNote", localized("NoteUserName")},
                                                                   {"infoHeader", localized("PrtCredHead")},
                                                                   {"infoBody", localized("PrtCredBody")},
                                                                   {"detailedInfoHeader", nullptr},
                                                                   {"detailedInfoBody", nullptr}});
}
