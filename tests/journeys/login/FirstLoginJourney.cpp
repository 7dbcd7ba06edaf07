/*
 * Takes new users through their first login: the language choice, the tour over home and, for a
 * trainee, the choice that follows. A home screen with a fixed tour replaces the real one, so the
 * page count does not depend on the user. Leaving halfway, by closing the dialog or logging out,
 * must not carry the first login over to the next user.
 */
#include "LoginFixture.h"
#include "features/login/controller/LoginController.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/navigation/UIUtil.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/view/DummyView.h"

namespace {

/// A home screen whose tour has three pages for everybody.
class ThreePageHome : public DummyView, public ITourGuide
{
    QList<HelpDataVO> getFirstTimeLoginHelpItems() override
    {
        // Three equal pages are enough, as the tests look at the tour's controls and not at its
        // content.
        return QList<HelpDataVO>(
            3, {.header = "Welcome", .helpText = "This is your home screen.", .circleX = 300, .circleY = 200});
    }
};

} // namespace

class FirstLoginJourney : public LoginFixture
{
protected:
    // Hides the base version. The replacement is registered after the base launch and before
    // anyone signs in, so that home is built from ThreePageHome.
    void launch()
    {
        LoginFixture::launch();
        ViewRegistry::add<ThreePageHome>(AppViews::HOME_VIEW);
    }

    void chooseLanguage(int index) { tap(findAll("languageButton").at(index)); }

    /// Turns every page with `button`, and finishes on the last.
    void takeTheTour(const char *button)
    {
        ASSERT_TRUE(isShown("firstTimeLoginOverlay"));
        // Stops one page short: three pages mean two turns, and the last page is checked after the
        // loop.
        for (int page = 1; page < UIUtil::getFirstTimeLoginOverlay()->pageCount(); ++page) {
            EXPECT_EQ(text(button), localized("next").toUpper());
            // Exactly one of the two buttons may show. With "completeButton" as the argument, that
            // button reads "next" until the last page and then "finish".
            EXPECT_NE(isShown("completeButton"), isShown("nextButton"));
            tap(button);
        }
        EXPECT_EQ(text("completeButton"), localized("finish").toUpper());
        // The band of the tour's controls leaves the navigation panel's logo in sight.
        EXPECT_FALSE(bounds("helpStrip").intersects(bounds("navigationLogo")));
        screenshot(QString("tour-end-") + button);
        tap("completeButton");
        EXPECT_FALSE(isShown("firstTimeLoginOverlay"));
    }
};

TEST_F(FirstLoginJourney, ANewCoachPicksALanguageAndTakesTheTour)
{
    launch();
    enter("newcoach");
    screenshot("login-language");
    tap("closeButton");
    EXPECT_TRUE(isAtTheForm());

    submitLogin("newcoach");
    chooseLanguage(1);
    EXPECT_EQ(standIn.logIn("newcoach")["langCode"], Value("sv-SE"));
    // The tour lies over home, so its help button can be reached only once the tour is finished.
    EXPECT_FALSE(isReachable("helpButton"));
    takeTheTour("nextButton");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    EXPECT_TRUE(isReachable("helpButton"));
}

TEST_F(FirstLoginJourney, ALogoutEndsTheFirstLoginForTheNextUserToo)
{
    launch();
    enter("newtrainee");
    chooseLanguage(0);
    ASSERT_TRUE(isShown("firstTimeLoginOverlay"));
    LoginController::logout();
    settle();
    EXPECT_TRUE(isAtTheForm());

    // This one leaves while the panel is still loading, before the tour has begun.
    enter("newcoach");
    standIn.script("get_user_settings", {.hold = true, .times = 1});
    allowPendingRequests(1);
    chooseLanguage(0);
    // The first call belongs to the trainee before, so the second shows that the new coach's panel
    // has begun to load.
    waitUntil([this] { return standIn.calls("get_user_settings").size() == 2; });
    LoginController::logout();
    // The answer arrives after the logout and must not start the tour for whoever signs in next.
    standIn.release();
    allowPendingRequests(0);

    enter("coach");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    EXPECT_FALSE(isShown("firstTimeLoginOverlay"));
}

TEST_F(FirstLoginJourney, OnATabletANewTraineeToursWithOneButtonAndThenChooses)
{
    // The device is set before the launch, so that the app starts up as on a tablet.
    useDevice({.os = OperatingSystem::Android, .screenWidth = 1024, .screenHeight = 768});
    launch();
    enter("newtrainee");
    chooseLanguage(0);

    // A single button both turns the pages and finishes here.
    takeTheTour("completeButton");

    EXPECT_TRUE(isReachable("goToTrainingsButton"));
}
