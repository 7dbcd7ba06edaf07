#include "LoginFixture.h"

using namespace std::chrono_literals;

class PreLoginJourney : public LoginFixture
{
protected:
    static constexpr QLatin1StringView SETTINGS_FILE{"/clientsettings.json"};
    static constexpr QLatin1StringView NOTICE_FILE{"/alertbeforelogin.json"};

    /// For the next minute.
    void announce(const char *type)
    {
        // Dates are counted from the fixture's clock, the one that advance moves. With -60 and 60
        // the notice began a minute ago and has a minute left.
        const auto dateIn = [this](int seconds) {
            return clock().now().addSecs(seconds).toUTC().toString("yyyy/MM/dd HH:mm:ss") + " UTC";
        };
        standIn.script(NOTICE_FILE,
                       {.value = Record{{"active", true},
                                        {"type", type},
                                        {"header", "Planned maintenance"},
                                        {"body", "Pavlet will be unavailable for about an hour on Sunday morning."},
                                        {"startUTC", dateIn(-60)},
                                        {"endUTC", dateIn(60)},
                                        {"platforms", QStringList{"web"}}}});
    }
};

TEST_F(PreLoginJourney, AnOutdatedVersionOffersNothingUntilTheNetworkChanges)
{
    standIn.script(SETTINGS_FILE, {.value = Record{{"minimumClientVersionRequired", "4.7"}}});
    MainModel::instance()->setNoltServer("test1.aldova.example");
    launch();
    screenshot("login-update");

    EXPECT_EQ(text("noticeBody"), localized("minVersionAlertBody"));
    for (const char *control : {"loginButton", "demoButton", "logoTapArea", "serverCombo"})
        EXPECT_FALSE(isReachable(control)) << control;
    // The refused version ends the start-up checks, so the notice is not even requested.
    EXPECT_TRUE(standIn.calls(NOTICE_FILE).isEmpty());

    MainModel::instance()->setNetworkConnectionAvailable(false);
    EXPECT_EQ(errorLine(), "NO INTERNET CONNECTION");
}

TEST_F(PreLoginJourney, ABlockingNoticeHoldsTheFormBackUntilItEnds)
{
    announce("blocking");
    launch();
    screenshot("login-notice");
    EXPECT_EQ(text("noticeHeader"), "Planned maintenance");

    // 55 and 5 seconds add up to the 60 that the notice has left, so the form must appear right at
    // its end.
    advance(55s);
    EXPECT_FALSE(isShown("loginButton"));
    advance(5s);
    EXPECT_TRUE(isAtTheForm());
}

TEST_F(PreLoginJourney, ANoticeTipOutlastsARefusalButNotASignInNorItsEnd)
{
    announce("nonblocking");
    launch();
    screenshot("login-notice-tip");
    submitLogin("expired");
    EXPECT_EQ(text("tipHeader"), "Planned maintenance");
    submitLogin("twoclinics");
    EXPECT_FALSE(isShown("loginNotificationTip"));

    // The notice is still within its minute, so a new start shows the tip again although the
    // sign-in had removed it.
    restart();
    EXPECT_TRUE(isShown("loginNotificationTip"));
    advance(60s);
    settle();
    EXPECT_FALSE(isShown("loginNotificationTip"));
}

TEST_F(PreLoginJourney, FilesThatCannotBeReadLetTheUserIn)
{
    announce("blocking");
    standIn.script(SETTINGS_FILE, {.body = "<html>"});
    launch();
    EXPECT_TRUE(isAtTheForm());

    // Without this the unreadable settings would stay in force, and the second half would not test
    // the missing notice by itself.
    standIn.clearScripts();
    standIn.script(NOTICE_FILE, {.status = 404});
    restart();
    EXPECT_TRUE(isAtTheForm());
}

TEST_F(PreLoginJourney, FiveQuickTapsOnTheLogoOfferTheTestServers)
{
    // The pause keeps one group of taps from running into the next: two groups of four must not
    // count as eight quick taps.
    const auto tapLogo = [this](int times) {
        advance(1s);
        for (int count = 0; count < times; ++count)
            tap("logoTapArea");
    };
    // The list shows the row in force, so each pick is a picture of its own.
    const auto pick = [this](int row, const QString &picture) {
        tap("serverCombo");
        screenshot(picture);
        tap("spinnerRow" + QString::number(row));
        waitUntil([this] { return !isShown("comboList"); });
    };
    launch();

    tapLogo(4);
    tapLogo(4);
    EXPECT_FALSE(isShown("serverCombo"));
    // The sixth tap goes past the required five and must not fetch the server list a second time.
    tapLogo(6);
    EXPECT_EQ(standIn.calls("get_nolt_servers_for_testing").size(), 1);
    EXPECT_EQ(text("serverCombo"), "Let wexo choose (default)");

    pick(2, "login-servers");
    restart();
    screenshot("login-server-chosen");
    EXPECT_TRUE(isShown("serverCombo"));
    EXPECT_EQ(text("serverCombo"), "staging.aldova.example");

    // This row leads back out of testing: after the restart the server list is no longer offered.
    pick(3, "login-servers-staging");
    restart();
    EXPECT_FALSE(isShown("serverCombo"));
}
