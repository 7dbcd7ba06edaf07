/*
 * Takes a sign-in through a chain of steps that wait for answers: the server's verdict, a choice
 * of organisation, the offer to remember the password, a message, the languages and texts, and at
 * last the app that the user's rights allow. The steps hang on the context of `m_road`, so
 * resetting it drops whatever is pending. Fetching the questionnaire before training has a scope
 * of its own, `m_trainingRequest`, because it can also be started long after the sign-in. Once a
 * user is signed in, a failure on the road ends in `giveUp`.
 */
#include "features/login/controller/LoginController.h"

#include "base/reflections/Ecma.h"
#include "features/account/controller/SettingsController.h"
#include "features/login/business/LoginEvents.h"
#include "features/login/popup/LanguageSelectionPopup.h"
#include "features/login/popup/SelectOrganizationPopup.h"
#include "features/login/view/LoginView.h"
#include "features/questionnaire/business/QuestionnaireCommands.h"
#include "features/questionnaire/controller/QuestionnaireController.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/consts/ServerConsts.h"
#include "session/model/MainModel.h"
#include "session/model/PermissionsModel.h"
#include "session/model/ProductType.h"
#include "session/model/UserRoleType.h"
#include "session/util/SavedCredentials.h"
#include "session/vo/BaseUserVO.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/ConfirmPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/PopupFactory.h"

namespace {

/// Every step after the sign-in's answer has one: whatever removes the user also ends the road.
BaseUserVO &user()
{
    return *MainModel::instance()->user();
}

const AppTrainingAccessPermissions &rights()
{
    return PermissionsModel::instance()->currentTemplate().trainingAccess;
}

// Reopens the login form with the text for the fault. An empty `faultString`, as in the `{}` that
// `login` passes for a dropped request, is shown as a missing connection.
void showRefusal(const Fault &fault)
{
    LoginView::open(LoginView::NORMAL_STATE,
                    MainModel::localized(fault.faultString.isEmpty() ? "NoInternetConnection" : fault.faultString));
}

void startTraining()
{
    LoginController::loadApp(ProductType::TRAINING_APP);
}

// An empty question list means that no questionnaire is due. Otherwise `startTraining` is handed
// over as the callback, and training waits for the questionnaire.
void askOrStartTraining(const QList<QuestionnaireQuestionVO> &questions, const QuestionnaireAnswerVO &answers)
{
    if (questions.isEmpty()) {
        startTraining();
        return;
    }
    MainModel::instance()->setNavigationPanelVisible(false);
    QuestionnaireController::instance()->loadQuestionnaire(questions, answers, startTraining);
}

} // namespace

LoginController::LoginController()
{
    // The reset hangs on the signal and not on `logout`, so it also covers a session that other
    // code clears.
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, &LoginController::startOver);
}

// Drops the callbacks waiting in both scopes, so a late answer to an earlier sign-in cannot move
// the next one along. The first-time flag belongs to one user and must not pass to another.
void LoginController::startOver()
{
    m_road.reset();
    m_trainingRequest.reset();
    m_firstTimeLogin = false;
}

void LoginController::login(const CredentialsVO &credentials, int roleId)
{
    // Has to come before the request, which takes its context from `m_road`; a reset afterwards
    // would drop the request's own answer.
    startOver();
    IMainController::instance()->setUserData(nullptr);
    // Kept because later steps read them back: the choice of an organisation signs in with them
    // again, and `saveCredsAndLoad` compares them with the stored ones.
    MainModel::instance()->setCredentials(credentials);
    Commands::runEvent(CommandEvent::GET_LOGIN_INFO, LoginInfoVO(credentials, roleId),
                       {.context = m_road.context(),
                        .success = [this](const LoginResult &result) { onLoginAnswer(result); },
                        .fault = showRefusal,
                        .dropped = [] { showRefusal({}); }});
}

void LoginController::logout()
{
    IMainController::instance()->logout();
}

void LoginController::resetCredentials(const QString &userName, const QString &email, Handlers<QString> handlers)
{
    Commands::runEvent(CommandEvent::FORGOT_RESET_CREDENTIALS, {userName, email}, std::move(handlers));
}

void LoginController::onLoginAnswer(const LoginResult &result)
{
    if (const auto *signedIn = std::get_if<std::shared_ptr<BaseUserVO>>(&result)) {
        // The user must be in the model before the road goes on, because the following steps
        // dereference it through `user()`.
        IMainController::instance()->setUserData(*signedIn);
        saveCredsAndLoad();
    } else {
        showSelectOrganizationPopup(std::get<QList<UserOrganizationVO>>(result));
    }
    // Applies to both outcomes: once the credentials are accepted, the notice has no further use.
    m_checks.dismissNotice();
}

void LoginController::showSelectOrganizationPopup(const QList<UserOrganizationVO> &organizations)
{
    // The choice starts a complete new sign-in with the same credentials and the organisation's
    // role. Until then no user is set, as `login` has cleared the previous one.
    const auto signInThere = [this](const UserOrganizationVO &organization) {
        login(MainModel::instance()->credentials(), Ecma::toInt32(organization.roleID));
    };
    // From here the road waits for the user and no longer for the server.
    UIController::instance()->hideApplicationSpinner();
    PopupFactory::instance()->showPopup(PopupTypes::SELECT_POPUP,
                                        {.message = MainModel::localized("selectOrganization"),
                                         .extData = organizations,
                                         .context = m_road.context(),
                                         .okHandler = signInThere});
}

void LoginController::saveCredsAndLoad()
{
    // Both answers lead on to the next step; they differ only in what is saved.
    const auto remember = [this](bool save) {
        SavedCredentials::saveCreds(save);
        checkPermissionToApp();
    };

    // Whoever has said no is not asked again; whoever has said yes is, for a new password.
    const CredentialsVO &typed = MainModel::instance()->credentials();
    const CredentialsVO stored = SavedCredentials::getSavedCredentialsForUser(typed.userName);
    // With `save` false nobody is asked, and false is written again. With `save` true and equal
    // credentials nobody is asked either. Only `save` true with a difference, such as a new
    // password, brings up the dialog.
    if (!stored.save || stored.equals(typed)) {
        remember(stored.save);
        return;
    }
    PopupFactory::instance()->showPopup(PopupTypes::CONFIRM_POPUP,
                                        {.message = MainModel::localized("RememberPasswordLogin"),
                                         .context = m_road.context(),
                                         .okHandler = [remember] { remember(true); },
                                         .cancelHandler = [remember] { remember(false); }});
}

void LoginController::checkPermissionToApp()
{
    // The message is only tested for here; the text shown is a localized one.
    const std::optional<InitOptionsVO> &options = user().initOptions;
    if (!options || !options->message) {
        loadLanguages();
        return;
    }
    // `continueAfterMessage` is copied into the closure because `options` refers into the user
    // object, which may be gone by the time the dialog is answered.
    const auto goOn = [this, mayContinue = options->continueAfterMessage] { mayContinue ? loadLanguages() : logout(); };
    PopupFactory::instance()->showPopup(
        PopupTypes::MESSAGE_POPUP,
        {.message = MainModel::localized("post_login_message"), .context = m_road.context(), .okHandler = goOn});
}

void LoginController::loadLanguages()
{
    // A dropped request is treated like a fault, since the road would otherwise stop here without
    // a next step.
    Commands::runEvent(CommandEvent::GET_LANGUAGES, ServerConsts::SYSTEM_ID,
                       {.context = m_road.context(),
                        .success = [this](const QList<LanguageVO> &languages) { onLanguages(languages); },
                        .fault = [this] { giveUp(); },
                        .dropped = [this] { giveUp(); }});
}

void LoginController::onLanguages(const QList<LanguageVO> &languages)
{
    MainModel::instance()->setLangs(languages);
    // No language code means that the user has not chosen a language yet. This counts as the first
    // sign-in, which `checkPermissionsToSubsystems` later uses to decide on the overlay.
    if (user().langCode.isEmpty()) {
        m_firstTimeLogin = true;
        askForLanguage(languages);
        return;
    }
    user().setLanguage(MainModel::instance()->getLanguageByCode(user().langCode));
    // The texts come before the check of the rights, so that a dialog such as the one in
    // `noAccess` can appear in the user's language.
    IMainController::instance()->loadStrings(
        user().langCode, m_road.context(), [this] { checkPermissionsToSubsystems(); }, [this] { giveUp(); });
}

void LoginController::askForLanguage(const QList<LanguageVO> &languages)
{
    // Rejoins the road at the same step as `onLanguages` does for a user whose language is known.
    const auto choose = [this](const LanguageVO &language) {
        SettingsController::instance()->changeUserLanguage(
            language.langCode, true, m_road.context(), [this] { checkPermissionsToSubsystems(); },
            [this] { giveUp(); });
    };
    const BasePopup *popup =
        PopupFactory::instance()->showPopup(PopupTypes::LANGUAGE_SELECTION_POPUP,
                                            {.extData = {languages}, .context = m_road.context(), .okHandler = choose});
    // If the user still has no language when the dialog closes, the road cannot go on. The road's
    // context ends this connection on a reset, so `user()` is not read after the user has been
    // removed.
    connect(popup, &BasePopup::closed, m_road.context(), [] {
        if (!user().language())
            logout();
    });
}

// The order of the cases matters. NZVO users go to training whatever their rights, and a first
// sign-in with `Pavlet4Access` goes to the admin panel even if both apps are allowed. On a later
// sign-in, the same user with both rights would get the choice between the apps.
void LoginController::checkPermissionsToSubsystems()
{
    if (user().product() == ProductType::NZVO) {
        startTraining();
        // This case skips the overlay, whose close handler would otherwise clear the flag.
        m_firstTimeLogin = false;
    } else if (m_firstTimeLogin && rights().Pavlet4Access) {
        // Connected before the panel is loaded, so that the first `goToHome` is not missed. The
        // single shot keeps later visits to the home view from showing the overlay again.
        connect(
            MainModel::instance(), &MainModel::goToHome, m_road.context(), [this] { showFirstTimeLoginOverlay(); },
            Qt::SingleShotConnection);
        loadApp(ProductType::ADMIN_PANEL);
    } else if (rights().canGoToAdminPanel && rights().canGoToTrainingApp) {
        LoginView::open(LoginView::SELECT_APP_STATE);
    } else if (rights().canGoToTrainingApp) {
        prepareTraining([this] { giveUp(); });
    } else if (rights().canGoToAdminPanel) {
        loadApp(ProductType::ADMIN_PANEL);
    } else {
        noAccess();
    }
}

void LoginController::showFirstTimeLoginOverlay()
{
    NavigationController::instance()->showFirstTimeLoginOverlay(m_road.context(),
                                                                [this] { firstTimeLoginOverlayClosedHandler(); });
}

void LoginController::firstTimeLoginOverlayClosedHandler()
{
    // Must be cleared before the rights are checked again below, or the first-time case would be
    // taken a second time.
    m_firstTimeLogin = false;
    if (user().roleType() == UserRoleType::TRAINEE) {
        // Read by `loadApp`, which makes a training launch that follows return to the login screen
        // on exit.
        MainModel::instance()->setShowLoginPanel(true);
        NavigationController::instance()->goToView(AppViews::LOGIN_VIEW);
        checkPermissionsToSubsystems();
    } else if (!rights().canGoToAdminPanel) {
        // The panel was opened for the overlay, and without the right to it the user cannot stay.
        // Those who have the right simply remain there.
        noAccess();
    }
}

void LoginController::noAccess()
{
    PopupFactory::instance()->showPopup(PopupTypes::MESSAGE_POPUP,
                                        {.message = MainModel::localized("no_access_to_QDL_nor_training"),
                                         .context = m_road.context(),
                                         .okHandler = logout});
}

void LoginController::loadApp(const EnumVO &target)
{
    MainModel *model = MainModel::instance();
    if (target == ProductType::ADMIN_PANEL)
        IMainController::instance()->loadAdminPanel();
    else if (target == ProductType::TRAINING_APP)
        IMainController::instance()->loadTrainingApp({.exitToLoginScreen = model->showLoginPanel()});
    // Cleared only after the training case has read it, so that it counts for one launch. This
    // happens for any target, even one that opens nothing.
    model->setShowLoginPanel(false);
}

void LoginController::goToTraining()
{
    // Can be called with no user signed in, whereas `prepareTraining` reads `user()` at once.
    if (MainModel::instance()->user())
        prepareTraining([this] { emit goToTrainingFailed(); });
}

// Fetches the earlier answers first and then the questions, and passes both on together. The
// caller decides what a failure means: the sign-in road gives up, while `goToTraining` only
// signals that the user may try again.
void LoginController::prepareTraining(const std::function<void()> &onFailure)
{
    // `onFailure` is captured by value, since the answers arrive after this call has returned.
    const auto loadQuestions = [this, onFailure](const QuestionnaireAnswerVO &answers) {
        const auto goOn = [answers](const QList<QuestionnaireQuestionVO> &questions) {
            askOrStartTraining(questions, answers);
        };
        Commands::runEvent(
            CommandEvent::GET_QUESTIONNAIRE, {},
            {.context = m_trainingRequest.context(), .success = goOn, .fault = onFailure, .dropped = onFailure});
    };
    // `renew` drops a preparation that is still under way, so two quick calls do not both start
    // training. The nested request uses `context()` and so belongs to the same preparation.
    Commands::runEvent(
        CommandEvent::GET_QUESTIONNAIRE_ANSWERS, user().userName,
        {.context = m_trainingRequest.renew(), .success = loadQuestions, .fault = onFailure, .dropped = onFailure});
}

/// A logout closes every dialog, so it waits until the user has read what went wrong.
void LoginController::giveUp()
{
    // Waiting on the road's context means that a new sign-in in the meantime cancels the delayed
    // logout. With no report on the screen there is nothing to wait for.
    if (const BasePopup *report = UIController::instance()->failureReport())
        connect(report, &BasePopup::closed, m_road.context(), logout);
    else
        logout();
}
