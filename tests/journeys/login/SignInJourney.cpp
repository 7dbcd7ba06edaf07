#include "LoginFixture.h"
#include "base/consts/AppConsts.h"
#include "base/storage/FileUtil.h"
#include "features/login/controller/LoginController.h"
#include "session/util/SavedCredentials.h"
#include "session/vo/BaseUserVO.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQuickItem>

using namespace std::chrono_literals;

class SignInJourney : public LoginFixture
{
protected:
    SignInJourney() { launch(); }

    void logOut()
    {
        LoginController::logout();
        settle();
    }

    QStringList form() const { return {text("userNameField"), text("passwordField")}; }
};

TEST_F(SignInJourney, ACoachSignsInByKeyboardAndLeavesNoSecretBehind)
{
    screenshot("login");
    type("userNameField", "  coach ");
    // Return moves on to the password field, which is why the password is then typed without
    // naming a field.
    press(Qt::Key_Return);
    type(StandIn::PASSWORD);
    screenshot("login-filled");
    press(Qt::Key_Return);
    settle();
    // The spaces around the typed name are gone, while a password keeps its own, as a later test
    // checks.
    EXPECT_EQ(text("userNameField"), "coach");
    screenshot("login-remember");
    tap("yesButton");

    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    // Read before logging out, since afterwards there is no user to take it from.
    const QByteArray token = MainModel::instance()->user()->token.toUtf8();
    logOut();
    EXPECT_TRUE(isAtTheForm());

    int files = 0;
    for (QDirIterator file(dataDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();
         ++files) {
        const QByteArray contents = FileUtil::readFile(file.next()).value();
        EXPECT_FALSE(contents.contains(StandIn::PASSWORD.latin1()) || contents.contains(token))
            << file.filePath().toStdString();
    }
    // Guards the loop above: with no files to read it would pass without having checked a thing.
    EXPECT_GE(files, 3);
}

TEST_F(SignInJourney, EveryRefusalShowsItsTextAfterBothGatewaysHaveBeenAsked)
{
    const auto code = [](const Value &loginCode, const Value &info = nullptr) {
        return StandIn::Script{.value = Record{{"loginCode", loginCode}, {"loginInfo", info}}};
    };
    // The code may come as a number or as a string, as "103" does. Codes 101 and 105 are refused
    // here because the login info that comes with them is null, empty or holds role type 7.
    const std::pair<StandIn::Script, const char *> cases[] = {
        {code(102), "INCORRECTLOGIN"},
        {code("103"), "account expired"},
        {code(104), "INCORRECTLOGIN"},
        {code(106), "unknown reason"},
        {code(107), "online product access"},
        {code(108), "invalid token"},
        {code(109), "Missing Username"},
        {code(110), "Missing Password"},
        {code(111), "Missing Password and Username"},
        {code(112), "unknown reason"},
        {code(nullptr), "unknown reason"},
        {code(101), "unknown reason"},
        {code(101, Record{{"roleType", 7}}), "unknown reason"},
        {code(105, ValueList()), "unknown reason"},
        {{.errorDetails = "Database down"}, "unknown reason"},
        {{.status = 500}, "NoInternetConnection"},
    };
    // Typed once: entering the password field again would clear the line.
    submitLogin("coach", "wrong");
    screenshot("login-error");
    for (const auto &[script, key] : cases) {
        standIn.script("get_login_info", script);
        // Cleared on each round so that the two calls counted below belong to this attempt alone:
        // one refusal is not final until the second gateway has been asked too.
        standIn.clearCalls();
        tap("loginButton");
        EXPECT_EQ(errorLine(), localized(key).toUpper());
        EXPECT_FALSE(property("errorLabel", "truncated").toBool()) << key;
        EXPECT_EQ(standIn.calls("get_login_info").size(), 2);
        EXPECT_TRUE(isAtTheForm());
    }
    // A refused password must not be stored, so the lookup comes back with an empty user name.
    EXPECT_EQ(SavedCredentials::getSavedCredentialsForUser("coach").userName, "");
}

TEST_F(SignInJourney, TheFormIsCheckedBeforeAnythingIsSent)
{
    const qreal restingPlace = bounds("loginPanel").x();
    type("userNameField", "coach");
    type("passwordField", "  ");
    QuickTest::tap("loginButton");
    // 80 ms after the tap the panel is still displaced to the right. Once settled it must be back
    // exactly where it was, with no offset left over.
    advance(80ms);
    EXPECT_GT(bounds("loginPanel").x(), restingPlace);
    settle();
    EXPECT_EQ(bounds("loginPanel").x(), restingPlace);
    EXPECT_EQ(errorLine(), localized("INCORRECTLOGIN").toUpper());

    // Entering the field clears both the password and the error line, so a test that wants to keep
    // either must not tap here.
    tap("passwordField", QPointF(20, 20));
    EXPECT_EQ(text("passwordField"), "");
    EXPECT_EQ(errorLine(), "");

    MainModel::instance()->setNetworkConnectionAvailable(false);
    submitLogin("coach", " padded ");
    EXPECT_EQ(errorLine(), "NO INTERNET CONNECTION");
    EXPECT_TRUE(standIn.calls("get_login_info").isEmpty());

    MainModel::instance()->setNetworkConnectionAvailable(true);
    EXPECT_EQ(errorLine(), "");
    // The form still holds what was typed while offline, so this sends it without typing again.
    // The password arrives with its spaces intact.
    tap("loginButton");
    EXPECT_EQ(standIn.calls("get_login_info").at(0).args.at(2), Value(" padded "));
}

TEST_F(SignInJourney, ATypedPasswordOutlastsAVisitToAnotherWindow)
{
    type("passwordField", "secret");

    QWindow other;
    other.show();
    other.requestActivate();
    waitUntil([&] { return other.isActive(); });
    // Switching between two windows of one application leaves the application active, so the
    // signal for leaving it is emitted by hand.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    window()->requestActivate();
    waitUntil([&] { return window()->isActive(); });

    EXPECT_EQ(text("passwordField"), "secret");
    // The field must not get the focus back by itself, because entering it would clear the
    // password.
    EXPECT_FALSE(find("passwordField")->hasActiveFocus());
}

TEST_F(SignInJourney, ARememberedPasswordOutlastsARestartUntilItChanges)
{
    submitLogin("coach");
    tap("yesButton");
    restart();
    EXPECT_EQ(form(), (QStringList{"coach", StandIn::PASSWORD}));
    tap("loginButton");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    logOut();

    const Value coach = standIn.logIn("coach");
    // The password changes on the server, behind the app's back. The remembered one is then out of
    // date, so signing in with the new one has to bring the question up again.
    standIn.call("set_role_password", {coach["token"], nullptr, "heron77"}, coach);
    submitLogin("coach", "heron77");
    EXPECT_TRUE(showsMessage("RememberPasswordLogin"));
}

TEST_F(SignInJourney, WhoeverDeclinesIsNotAskedAgainAndFindsAnEmptyForm)
{
    enter("trainee");
    tap("logoutButton");
    EXPECT_TRUE(isAtTheForm());
    EXPECT_EQ(form(), (QStringList{"", ""}));

    restart();
    EXPECT_EQ(form(), (QStringList{"", ""}));
    // No answer to the question is given here: the next screen is reachable at once because
    // "trainee" declined before the restart.
    submitLogin("trainee");
    EXPECT_TRUE(isReachable("viewDataButton"));
}

TEST_F(SignInJourney, ACoachOfTwoOrganizationsPicksOneBeforeTheQuestion)
{
    submitLogin("twoclinics");
    screenshot("login-organization");
    // Accepted credentials are not enough yet: there is no user until an organization has been
    // picked.
    EXPECT_FALSE(MainModel::instance()->user());

    tap(findAll("organizationButton").at(1));
    tap("noButton");

    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    EXPECT_EQ(MainModel::instance()->user()->parentOrgName, "Lakeside Learning Centre");
}

TEST_F(SignInJourney, TheScreenSpeaksTheLastUsersLanguage)
{
    enter("svensk");
    // The language must outlast the user, so the form is read after logging out.
    logOut();

    EXPECT_EQ(text("loginButton"), "LOGGA IN");
    submitLogin("online");
    screenshot("login-swedish");
    tap("forgotButton");
    screenshot("login-reset-swedish");
}

TEST_F(SignInJourney, TheDemonstrationNeedsNoAccount)
{
    tap("demoButton");

    // An assertion that stops the test, since the next line reads the first element and an empty
    // list has none.
    ASSERT_EQ(launches.size(), 1);
    EXPECT_TRUE(launches[0].credentials.equals(AppConsts::DEMO_USER_CREDS()));
}
