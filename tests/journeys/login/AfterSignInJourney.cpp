/*
 * Checks where each kind of account ends up once its password is accepted: at the choice between
 * training and panel, straight in the training, at a message, or back at the form. The accounts
 * select the path, and scripted errors interrupt it. Launches are collected in a list that grows
 * throughout a test, so the expected counts include the earlier ones.
 */
#include "LoginFixture.h"
#include "features/login/controller/LoginController.h"
#include "features/login/popup/SessionExpiredPopup.h"
#include "ui/popup/PopupFactory.h"

class AfterSignInJourney : public LoginFixture
{
protected:
    // Every test here begins with the app launched and nobody signed in.
    AfterSignInJourney() { launch(); }
};

TEST_F(AfterSignInJourney, ATraineeChoosesBetweenTheTrainingAndThePanel)
{
    enter("trainee");
    screenshot("login-choice");
    tap("goToTrainingsButton");

    waitUntil([this] { return isAtTheForm(); });
    ASSERT_EQ(launches.size(), 1);
    // A launch from the choice returns to the login form, whereas one asked for from home, further
    // down, must not.
    EXPECT_TRUE(launches[0].exitToLoginScreen);
    EXPECT_EQ(standIn.calls("get_questionnaire_answers").at(0).args.at(0), Value("trainee"));

    submitLogin("trainee");
    tap("viewDataButton");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    LoginController::instance()->goToTraining();
    settle();
    ASSERT_EQ(launches.size(), 2);
    EXPECT_FALSE(launches[1].exitToLoginScreen);
}

TEST_F(AfterSignInJourney, SomeGoStraightToTheirTraining)
{
    enter("nzvo");
    EXPECT_EQ(launches.size(), 1);
    // This account skips the questionnaire, while the next one needs a single request for it
    // before its launch.
    EXPECT_TRUE(standIn.calls("get_questionnaire").isEmpty());

    enter("trainonly");
    EXPECT_EQ(launches.size(), 2);
    EXPECT_EQ(standIn.calls("get_questionnaire").size(), 1);
}

TEST_F(AfterSignInJourney, AMessageIsConfirmedBeforeGoingOnOrOut)
{
    // The account that goes on stands last, because the others return to the form, which the next
    // enter() needs.
    const std::tuple<const char *, const char *, bool> cases[] = {{"suspended", "post_login_message", false},
                                                                  {"noaccess", "no_access_to_QDL_nor_training", false},
                                                                  {"message", "post_login_message", true}};
    for (const auto &[account, key, goesOn] : cases) {
        enter(account);
        EXPECT_TRUE(showsMessage(key)) << account;
        screenshot(QString("login-") + account);
        tap("okButton");
        EXPECT_EQ(isAtTheForm(), !goesOn) << account;
    }
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
}

TEST_F(AfterSignInJourney, AFailureOnTheRoadIsReportedAndThenLogsOut)
{
    // Each account is paired with a request made on its own way in, so the failure strikes at a
    // different step each time.
    const std::pair<const char *, const char *> cases[] = {
        {"coach", "get_languages"}, {"svensk", "get_string_array"}, {"trainonly", "get_questionnaire"}};
    for (const auto &[account, method] : cases) {
        standIn.script(method, {.errorDetails = "Down", .times = 2});
        enter(account);
        EXPECT_TRUE(text("messageLabel").startsWith("Command failed")) << method;
        tap("okButton");
        EXPECT_TRUE(isAtTheForm()) << method;
    }
}

TEST_F(AfterSignInJourney, AFailedQuestionnaireRequestOffersTheChoiceAgain)
{
    enter("trainee");
    for (const char *method : {"get_questionnaire_answers", "get_questionnaire"}) {
        // The error covers two calls, after which the method answers normally again.
        standIn.script(method, {.errorDetails = "Down", .times = 2});
        tap("goToTrainingsButton");
        tap("okButton");
        // The choice is open again after a failure, so the second round needs no new sign-in.
        EXPECT_TRUE(isReachable("goToTrainingsButton")) << method;
    }
    EXPECT_TRUE(launches.isEmpty());
}

TEST_F(AfterSignInJourney, TheSessionExpiredDialogClosesWithoutAHandler)
{
    // No okHandler is given, so the dialog has to close and lead to the form by itself.
    PopupFactory::instance()->showPopup(PopupTypes::SESSION_EXPIRED_POPUP, {.message = localized("invalid token")});
    EXPECT_TRUE(showsMessage("invalid token"));
    screenshot("login-session-expired");

    tap("okButton");

    EXPECT_TRUE(isAtTheForm());
}
