#include "LoginFixture.h"
#include "ui/popup/PopupFactory.h"

#include <QQuickItem>

using namespace std::chrono_literals;

class PasswordResetJourney : public LoginFixture
{
protected:
    static constexpr QLatin1StringView METHOD{"forgot_credentials_reset_credentials"};

    PasswordResetJourney() { launch(); }

    void askFor(const QString &userName)
    {
        tap("forgotButton");
        type("resetUserNameField", userName);
        tap("resetButton");
    }

    // Several tips can be found at once, so the last one is read. With none shown the result is
    // empty, which lets a test assert that nothing was said.
    QString latestTip() const { return isShown("tipLabel") ? text(findAll("tipLabel").last()) : QString(); }
    Value lastRequest() const { return standIn.calls(METHOD).last().args; }
};

TEST_F(PasswordResetJourney, ACoachConfirmsWithTheirAddress)
{
    const QString address = standIn.logIn("coach")["email"].toString();
    const struct
    {
        QString typed;
        const char *key;
        const char *picture;
    } attempts[] = {{"who@example.org", "PwdChangeMailDoNotMatch", "login-reset-email-other"},
                    {address, "PwdChangeSuccessCoach", "login-reset-email"}};
    for (const auto &[typed, key, picture] : attempts) {
        askFor("coach");
        // Checked before the address is typed, so this is the request made by askFor, with an
        // empty address and no consent for the coach to be told.
        EXPECT_EQ(lastRequest(), Value(ValueList{"coach", nullptr, "", false}));
        EXPECT_EQ(text("resetDescription"), localized("PwdChangeEnterMail"));
        type("resetEmailField", typed);
        screenshot(picture);
        press(Qt::Key_Return);
        settle();
        EXPECT_EQ(latestTip(), localized(key));
        EXPECT_TRUE(isAtTheForm());
    }
}

TEST_F(PasswordResetJourney, ATraineesRequestGoesToTheCoachOnlyWhenAgreed)
{
    askFor("trainee");
    screenshot("login-reset-question");
    tap("noButton");
    screenshot("login-reset");
    tap("resetButton");
    PopupFactory::instance()->hideAllPopups();
    tap("resetButton");
    EXPECT_EQ(latestTip(), "");
    // askFor and the two further taps on resetButton make three requests. Neither declining the
    // question nor hiding it adds a fourth.
    EXPECT_EQ(standIn.calls(METHOD).size(), 3);

    tap("yesButton");
    screenshot("login-reset-tip");
    EXPECT_EQ(lastRequest(), Value(ValueList{"trainee", nullptr, nullptr, true}));
    EXPECT_TRUE(latestTip().contains("your coach Maria Lindqvist who"));
    EXPECT_TRUE(isAtTheForm());
    EXPECT_EQ(MainModel::instance()->numCurExecutingCommands(), 0);
}

TEST_F(PasswordResetJourney, EveryOtherOutcomeIsToldAndEndsTheAttempt)
{
    const auto expectTold = [this](const char *userName, const char *key) {
        askFor(userName);
        EXPECT_EQ(latestTip(), localized(key));
        EXPECT_TRUE(isAtTheForm()) << key;
    };
    expectTold("nobody", "PwdChangeUserNotFound");
    expectTold("noaccess", "PwdChangeWrongRole");
    expectTold("expired", "PwdChangeEmailInDBInvalid");
    standIn.script(METHOD, {.status = 500});
    expectTold("coach", "NoInternetConnection");
    standIn.script(METHOD, {.value = Record{{"result", 108}}});
    expectTold("coach", "unknown reason");

    standIn.script("/crossdomain.xml", {.status = 503});
    MainModel::instance()->setNetworkConnectionAvailable(false);
    expectTold("coach", "NoInternetConnection");
}

TEST_F(PasswordResetJourney, ALateAnswerLeavesTheSignInFormAlone)
{
    standIn.script(METHOD, {.hold = true});
    for (const char *userName : {"nobody", "coach"}) {
        standIn.clearCalls();
        allowPendingRequests(1);
        askFor(userName);
        EXPECT_FALSE(isReachable("resetButton"));
        tap("backButton");
        waitUntil([this] {
            standIn.release();
            return MainModel::instance()->numCurExecutingCommands() == 0;
        });
        EXPECT_TRUE(isAtTheForm()) << userName;
    }

    // The newest tip is still the one from the first round: the late answer for "coach" has added
    // none.
    EXPECT_EQ(latestTip(), localized("PwdChangeUserNotFound"));
    tap("forgotButton");
    EXPECT_TRUE(isReachable("resetUserNameField"));
}
