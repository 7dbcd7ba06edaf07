#include "FrameFixture.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/storage/StorageManager.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "session/model/PermissionsModel.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/NavigationController.h"
#include "ui/popup/PopupFactory.h"
#include "ui/theme/ColorStyles.h"
#include "ui/theme/Theme.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

/// Stands in for a feature's command: keeps the request and ends at once.
template <typename Data>
class RecordingCommand : public Command<Data, NoData>
{
public:
    // The command does not own `seen` and writes to it on each run, so the variable has to outlive
    // the command's last use.
    RecordingCommand(Data *seen, bool succeeds)
        : Command<Data, NoData>({.quiet = true, .failover = false, .showPopup = false})
        , m_seen(seen)
        , m_succeeds(succeeds)
    {
    }

private:
    void execute() override
    {
        *m_seen = this->data();
        m_succeeds ? this->onSuccess() : this->onFailed({}, false);
    }

    Data *m_seen;
    bool m_succeeds;
};

} // namespace

class SessionJourney : public FrameFixture
{
protected:
    static IMainController &controller() { return *IMainController::instance(); }
    static MainModel &model() { return *MainModel::instance(); }

    /// Opens a screen whose record is never filled, so that the spinner waits for it.
    void openWaitingScreen()
    {
        // The lambda hands out the fixture's own record, so a test can reset it later and have the
        // open screen react.
        ViewRegistry::add<SampleView>(AppViews::TRAININGS_VIEW, {.data = [this] { return &record; }});
        goToView(AppViews::TRAININGS_VIEW);
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(isShown("inputBlocker"));
    }

    void serveLaunches(bool succeed)
    {
        // A later call takes the place of an earlier one, which lets one test go from launches
        // that succeed to launches that fail.
        Commands::add<RecordingCommand<TrainingApplicationVO>>(CommandEvent::LAUNCH_TRAINING_APPLICATION, &launched,
                                                               succeed);
    }

    ViewVO record;
    TrainingApplicationVO launched;
};

TEST_F(SessionJourney, ThePanelLoadsWhatTheRoleMayHaveAndLogoutForgetsIt)
{
    // The scheme's id is stored for the coach before signing in, because the load that follows the
    // sign-in has to find it there.
    const ColorStyleVO scheme = changedScheme(ColorStyles::RED_STYLE);
    UserSettingsVO settings;
    settings.colorSchemeId = scheme.id;
    StorageManager::instance()->saveUserSettings("coach", settings);
    signInToSamples();
    EXPECT_TRUE(model().productsList()->allDataLoaded());
    EXPECT_EQ(Theme::schemeName(), QString(scheme.name));
    EXPECT_FALSE(isShown("inputBlocker"));

    // The spy counts only from its creation on, so it has to exist before the logout.
    const QSignalSpy cleared(AppEvents::instance(), &AppEvents::sessionCleared);
    // Keeping the user lets the test look at the object after the model has let go of it: logout
    // must also empty its name.
    const auto coach = model().user();
    openWaitingScreen();
    screenshot("frame-spinner");
    // Moved right by half the panel's width, in whole design pixels as the app moves it.
    constexpr int besidePanel = AppConsts::NAVIGATION_PANEL_WIDTH / 2;
    EXPECT_EQ(bounds("spinner").center(),
              QPointF(StyleConst::APP_WIDTH() / 2 + besidePanel, StyleConst::APP_HEIGHT() / 2));
    controller().logout();
    // Cleared after the logout, so that only calls made during the next six minutes count. A token
    // renewal that went on without a user would show up among them.
    standIn.clearCalls();
    advance(6min);

    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(currentView(), AppViews::LOGIN_VIEW);
    EXPECT_TRUE(!model().user() && coach->name.isEmpty());
    EXPECT_FALSE(isShown("inputBlocker"));
    EXPECT_TRUE(standIn.calls("renew_token").isEmpty());

    signIn("trainee");
    EXPECT_FALSE(PermissionsModel::instance()->currentTemplate().core.createNewID);
    // The list was last cleared after the coach's logout, so this speaks of the trainee's sign-in
    // alone.
    EXPECT_TRUE(standIn.calls("get_products").isEmpty());
}

TEST_F(SessionJourney, FailedUserSettingsAreAskedForAgainOrLogOut)
{
    // Four refusals last for two failed loads. The loop therefore meets the question twice, and
    // the second "try again" gets the settings.
    standIn.script("get_user_settings", {.errorDetails = "Busy", .times = 4});
    const QSignalSpy loaded(AppEvents::instance(), &AppEvents::userSettingsLoaded);
    signInToSamples();

    for (int failure = 0; failure < 2; ++failure) {
        ASSERT_EQ(loaded.count(), 0);
        // The list of failures waits for the sequence to end, so the first time it lies on top.
        if (failure == 0)
            tap("okButton");
        EXPECT_EQ(text("yesButton"), localized("TryAgain"));
        tap("yesButton");
    }
    EXPECT_EQ(loaded.count(), 1);

    controller().logout();
    // A server error brings the timeout message instead of the refusal's, and declining to try
    // again leads back to the login screen.
    standIn.script("get_user_settings", {.status = 500});
    signIn("coach");
    tap("okButton");
    EXPECT_EQ(text("messageLabel"), localized("ServerTimeout"));
    tap("noButton");
    EXPECT_EQ(currentView(), AppViews::LOGIN_VIEW);
}

TEST_F(SessionJourney, AFailedLoadTakesDownTheSpinnerUntilTheNextLoad)
{
    signInToSamples();
    openWaitingScreen();
    standIn.script("get_user_settings", {.errorDetails = "Busy"});
    record.reset();
    Commands::runEvent(CommandEvent::GET_USER_SETTINGS, 0);
    settle();
    screenshot("frame-failure");
    EXPECT_EQ(text("messageLabel"), "Command failed: GET_USER_SETTINGS");

    tap("okButton");
    tap("homeButton");
    // The record is still empty on the return to the screen, yet no spinner appears: the failure
    // ended the wait, and it takes the reset further down to begin a new one.
    goToView(AppViews::TRAININGS_VIEW);
    EXPECT_FALSE(isShown("inputBlocker"));

    record.reset();
    settle();
    EXPECT_TRUE(isShown("inputBlocker"));
}

TEST_F(SessionJourney, ALostConnectionOffersOnlyTheWayOut)
{
    signInToSamples();
    // Opened beforehand to show that the message about the connection does not leave another
    // dialog standing.
    PopupFactory::instance()->showPopup(PopupTypes::CONFIRM_POPUP.key);
    openWaitingScreen();
    standIn.setOn(StandIn::GATEWAYS, false);
    standIn.setOn(StandIn::MEDIA, false);
    Commands::runEvent(CommandEvent::GET_USER_SETTINGS, 0);
    settle();
    screenshot("frame-lost-connection");
    EXPECT_FALSE(isShown("CONFIRM_POPUP"));
    EXPECT_EQ(text("messageLabel"), localized("lostConnection"));

    // Asked for while the message is still up. Confirming the message must lead to the login
    // screen all the same.
    controller().loadAdminPanel();
    tap("okButton");
    EXPECT_EQ(currentView(), AppViews::LOGIN_VIEW);
}

TEST_F(SessionJourney, ALaunchCarriesACopyOfTheUserOrTheTraineeWithTheUsersToken)
{
    signInToSamples();
    serveLaunches(true);
    int closed = 0;
    controller().loadTrainingApp({.context = &context, .closeHandler = [&] { ++closed; }});
    // The pointers have to differ while the content agrees, since the launch works on a copy of
    // the session's user.
    EXPECT_NE(launched.user, model().user());
    EXPECT_EQ(launched.user->gatewayType(), model().user()->gatewayType());
    EXPECT_EQ(launched.credentials.userName, "coach");
    EXPECT_EQ(closed, 1);

    controller().loadTrainingApp({.trainee = std::make_shared<TraineeUserVO>(), .credentials = {{"guest", "pin"}}});
    // The trainee was created without a token, so this one can only have been filled in from the
    // signed-in user.
    EXPECT_EQ(launched.user->token, model().user()->token);
    EXPECT_EQ(launched.credentials.userName, "guest");

    serveLaunches(false);
    controller().loadTrainingApp({.exitToLoginScreen = true});
    EXPECT_EQ(text("messageLabel"), localized("trainingAppError"));
    // The failure alone does not end the session; the user is gone only once the message is
    // confirmed.
    EXPECT_TRUE(model().user());
    tap("okButton");
    EXPECT_FALSE(model().user());

    // The failing command is still registered, which does no harm here, as it stores the request
    // before it fails.
    controller().loadTrainingAppDemo();
    EXPECT_TRUE(launched.credentials.equals(AppConsts::DEMO_USER_CREDS()) && launched.exitToLoginScreen);
}

TEST_F(SessionJourney, TheCredentialsSheetNamesCoachAndProduct)
{
    signInToSamples();
    Record sheet;
    Commands::add<RecordingCommand<Record>>(CommandEvent::SEND_USER_DETAILS_PDF, &sheet, true);
    const auto coach = model().user();

    controller().generateAndSendPDF("U4711", "secret", "99999");

    EXPECT_EQ(sheet["credentialsTitle"], Value(localized("CredentialsTitle") + ' '));
    EXPECT_TRUE(sheet["description"].toString().endsWith(' ' + coach->name + ", " + coach->parentOrgName + '.'));
    EXPECT_EQ(sheet["password"], Value("secret"));
    // The password belongs on the sheet but must not reach the log.
    EXPECT_FALSE(logText().contains("secret"));
}
