/*
 * Checks how the frame changes screens and how the panel, help and tours behave around them. The
 * sample screens and the handler from noting append to one shared list, so the order of events
 * across several screens can be compared as a whole. signInToSamples clears that list, which
 * leaves out the first loading of the home screen. Tests that run only a few frames look at a
 * change halfway, and settle takes it to its end.
 */
#include "FrameFixture.h"

#include "session/model/MainModel.h"
#include "ui/help/HelpTextPlacement.h"
#include "ui/navigation/ApplicationFrame.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/NavigationController.h"
#include "ui/navigation/UIUtil.h"
#include "ui/theme/ColorStyleController.h"
#include "ui/theme/ColorStyles.h"

#include <QSignalSpy>

using namespace std::chrono_literals;
using testing::ElementsAre;

class NavigationJourney : public FrameFixture
{
protected:
    static NavigationController &navigation() { return *NavigationController::instance(); }

    // Both parts of the arrival leave a mark: the handler as "handler", the state through the
    // screen's setState, as in "SETTINGS_VIEW state first".
    Arrival noting(const QString &state)
    {
        return {
            .context = &context, .handler = [] { SampleView::events.append("handler"); }, .state = ViewStateVO{state}};
    }
};

TEST_F(NavigationJourney, APushSlidesAndThenRunsHandlerAndState)
{
    signInToSamples();
    navigation().goToView(AppViews::SETTINGS_VIEW, noting("first"));
    // Few enough frames to catch the slide under way: the new screen is still right of its resting
    // place at 101, the old one already left of it.
    frames(4);
    EXPECT_GT(bounds("SETTINGS_VIEW").x(), 101);
    EXPECT_LT(bounds("HOME_VIEW").x(), 101);
    EXPECT_FALSE(isReachable("firstTile"));

    // Asks for the same screen during its slide. That causes no second load or leave; the new
    // state is just applied after the first.
    navigation().goToView(AppViews::SETTINGS_VIEW, {.state = ViewStateVO{"second"}});
    settle();
    EXPECT_THAT(SampleView::events, ElementsAre("HOME_VIEW leave", "SETTINGS_VIEW load", "handler",
                                                "SETTINGS_VIEW state first", "SETTINGS_VIEW state second"));
    EXPECT_EQ(bounds("SETTINGS_VIEW").x(), 101);
    EXPECT_FALSE(isShown("HOME_VIEW"));
}

TEST_F(NavigationJourney, SeveralPopsAreOneChangeAndDestroyOnlyRebuiltScreens)
{
    signInToSamples();
    goToView(AppViews::SETTINGS_VIEW);
    SampleView::events.clear();
    const QSignalSpy viewChanged(MainModel::instance(), &MainModel::viewChanged);

    // The login screen is no sample screen, so of this arrival only the handler shows up in the
    // events.
    navigation().goToView(AppViews::LOGIN_VIEW, noting(AppViews::LOGIN_NORMAL_STATE));
    settle();

    EXPECT_EQ(viewChanged.count(), 2);
    EXPECT_THAT(MainModel::instance()->viewStack(), ElementsAre("LOGIN_VIEW"));
    // The home screen lay covered and so gets no "leave", but it was registered as rebuilt and is
    // destroyed. The settings screen is left and kept.
    EXPECT_THAT(SampleView::events, ElementsAre("SETTINGS_VIEW leave", "handler", "HOME_VIEW destroyed"));
    EXPECT_FALSE(isShown("navigationPanel"));
}

TEST_F(NavigationJourney, ATabletCrossFadesToTheLoginScreenAndARequestMeanwhileEndsThatOnce)
{
    useDevice({.os = OperatingSystem::Ios});
    signInToSamples();
    navigation().goToView(AppViews::LOGIN_VIEW, noting(AppViews::LOGIN_NORMAL_STATE));
    // Stops in the middle of the fade, where the opacity lies strictly between 0 and 1.
    frames(4);
    EXPECT_THAT(find("LOGIN_VIEW")->opacity(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    goToView(AppViews::HOME_VIEW);
    // The handler runs once although the fade was cut short. The new home screen is loaded before
    // the old one is destroyed; both go by the same name.
    EXPECT_THAT(SampleView::events, ElementsAre("HOME_VIEW leave", "handler", "HOME_VIEW load", "HOME_VIEW destroyed"));
    EXPECT_TRUE(isReachable("firstTile"));
}

TEST_F(NavigationJourney, TheHomeButtonClosesHelpAndLeadsHome)
{
    signInToSamples();
    goToView(AppViews::SETTINGS_VIEW);
    EXPECT_FALSE(property("homeButton", "checked").toBool());
    tap("helpButton");
    const QSignalSpy wentHome(MainModel::instance(), &MainModel::goToHome);

    tap("homeButton");
    // A second tap on the home screen must not announce another way home.
    tap("homeButton");

    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    EXPECT_EQ(wentHome.count(), 1) << "the button takes no tap on the home screen";
    EXPECT_TRUE(property("homeButton", "checked").toBool());
    EXPECT_FALSE(property("helpButton", "checked").toBool());
    EXPECT_FALSE(isShown("helpOverlay"));
}

TEST_F(NavigationJourney, ThePanelFollowsLanguageAndSchemeAndSlidesOutOnRequest)
{
    signInToSamples();
    IMainController::instance()->loadStrings("sv-SE");
    const ColorStyleVO scheme = changedScheme(ColorStyles::RED_STYLE);
    ColorStyleController::instance()->applyColorStyle(scheme);
    settle();
    EXPECT_EQ(text("contactButton"), "Kontakt");
    EXPECT_EQ(colorAt("navigationPanel", QPointF(10, 10)), QColor(scheme.primaryColor));

    UIUtil::getViewNavigator()->activeView()->setNavigationPanelVisible(false);
    // Part of the way through, the panel is still sliding out while the screen has already taken
    // the whole width.
    advance(200ms);
    EXPECT_THAT(bounds("navigationPanel").x(), testing::AllOf(testing::Gt(-101), testing::Lt(0)));
    EXPECT_EQ(bounds("HOME_VIEW").x(), 0);
    advance(900ms);
    EXPECT_FALSE(isShown("navigationPanel"));
}

TEST_F(NavigationJourney, AScaledScreenFillsItsRoomAndItsSnapshotLooksTheSame)
{
    useDevice({.os = OperatingSystem::Android, .screenWidth = 1280, .screenHeight = 960, .density = 213});
    signInToSamples();
    // The panel keeps its width and only the skin is scaled: a tile at 140, 180 lands at 101 + 175
    // = 276 and 225.
    EXPECT_EQ(bounds("firstTile").topLeft(), QPointF(101 + 140 * 1.25, 180 * 1.25));
    // The rest of the width beside the panel: 1280 - 101 = 1179.
    EXPECT_EQ(bounds("sampleSkin").toRect(), QRect(101, 0, 1179, 960));

    // Sampled before the screen is turned into a snapshot, to have something to compare with.
    const QColor live = colorAt("secondTile", QPointF(6, 20));
    ASSERT_TRUE(static_cast<SampleView *>(UIUtil::getViewNavigator()->activeView())->rasterize());
    EXPECT_TRUE(find("sampleSkin")->isTextureProvider());
    EXPECT_EQ(colorAt("secondTile", QPointF(6, 20)), live);
}

TEST_F(NavigationJourney, HelpCutsAHoleOverEachControlAndTakesEveryKey)
{
    signInToSamples();
    type("field", "a");
    tap("helpButton");
    screenshot("frame-help");
    const QSignalSpy pageChanged(UIUtil::getHelpOverlay(), &HelpOverlay::helpPageChanged);
    // Samples a point 30 above the tile's top edge, inside the hole but off the control. The white
    // background shows there only if nothing dims it.
    const auto isClear = [this](const char *tile) { return colorAt(tile, QPointF(40, -30)) == Qt::white; };

    // The help item contains a backslash followed by an n, which has to appear as a real line
    // break.
    EXPECT_EQ(text("helpText"), "Create a training\nfor a new trainee.");
    EXPECT_TRUE(isClear("firstTile") && !isClear("secondTile"));
    EXPECT_FALSE(isReachable("firstTile"));

    type("b");
    // There are two pages, so the second press finds no further one; the signal below must
    // therefore have come only once.
    for (int i = 0; i < 2; ++i) {
        press(Qt::Key_Right);
        settle();
    }
    screenshot("frame-help-last");
    EXPECT_EQ(text("field"), "a");
    EXPECT_TRUE(!isClear("firstTile") && isClear("secondTile"));
    // The second page asks for scroll position 120, and the frame passes that on to the screen.
    EXPECT_THAT(pageChanged, ElementsAre(QVariantList{120.0}));

    tap("helpButton");
    EXPECT_EQ(pageChanged.last(), QVariantList{0.0}) << "the screen scrolls back";
    tap("helpButton");
    EXPECT_EQ(text("helpHeader"), "New ID");
    // A drag to the left turns to the next page, just as the right arrow key does.
    drag("helpOverlay", {-600, 0}, QPointF(800, 500));
    settle();
    EXPECT_EQ(text("helpHeader"), "Reports");
}

TEST_F(NavigationJourney, AScreenWithoutHelpSaysSoAndRefusesTheSpinnerButNotTheBlocker)
{
    signInToSamples();
    goToView(AppViews::DUMMY_VIEW);
    tap("helpButton");
    screenshot("frame-help-empty");
    EXPECT_EQ(text("helpHeader"), localized("emptyHelpOverlayMessage"));
    const QQuickItem *overlay = find("helpOverlay");
    const QList<QRectF> ink = HelpTextPlacement::visibleContent(find("helpHeader")).all;
    // One piece of visible content means that the header stands alone, so its centre can be
    // compared with the overlay's.
    ASSERT_EQ(ink.size(), 1);
    EXPECT_NEAR(ink.first().center().x(), overlay->mapRectToScene(overlay->boundingRect()).center().x(), 1)
        << "in the middle of the room beside the panel";
    for (const char *name : {"helpRing", "paginationDots", "nextButton"})
        EXPECT_FALSE(isShown(name)) << name;

    // With help open the spinner stays hidden, yet input is blocked all the same, as the help
    // button shows.
    UIController::instance()->showApplicationSpinner();
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_FALSE(isReachable("helpButton"));
}

TEST_F(NavigationJourney, HelpWaitsForTheSlidingPanelAndExplainsIt)
{
    // Keeps the function it is given and does not run it, so the test decides when the panel comes
    // to rest. It also claims to be shown, which makes help wait for it.
    struct SlidingPanel : BaseTrainingPanel
    {
        QUrl skinUrl() const override { return QUrl::fromLocalFile(sourcePath("tests/journeys/app/EmptySkin.qml")); }
        bool isShown() const override { return true; }
        void executeAfterAnimationComplete(std::function<void()> function) override { atRest = function; }
        QList<HelpDataVO> getHelpItems() override { return {{.header = "The panel"}}; }

        std::function<void()> atRest;
    };

    signInToSamples();
    // The real panel's skin is made ahead on the home screen; its host takes the stand-in's once it is.
    waitUntil([this] { return !isMakingSkins(); }, "nothing is left to make");
    ApplicationFrame::instance()->setTrainingPanel(std::make_unique<SlidingPanel>());
    // The frame owns the panel now; this reference is good only while the panel stays set there.
    const auto &panel = *static_cast<SlidingPanel *>(UIUtil::getTrainingPanel());

    tap("helpButton");
    tap("helpButton");
    // The first tap asked for help and the second withdrew it, so the late call must open nothing.
    panel.atRest();
    EXPECT_FALSE(isShown("helpOverlay")) << "it was called off";

    tap("helpButton");
    EXPECT_FALSE(isShown("helpOverlay"));
    panel.atRest();
    EXPECT_EQ(text("helpHeader"), "The panel");
}

TEST_F(NavigationJourney, OnlyTheLatestTourOverTheHomeScreenIsCompleted)
{
    signInToSamples();
    ApplicationFrame::instance()->setFirstTimeLoginOverlay(std::make_unique<BaseTourOverlay>());
    BaseTourOverlay *tour = UIUtil::getFirstTimeLoginOverlay();
    QStringList completed;
    const auto start = [&](const QString &name) {
        // The name is captured by value because the callback outlives this call; the list lives
        // until the end of the test.
        navigation().showFirstTimeLoginOverlay(&context, [&completed, name] { completed.append(name); });
    };

    start("replaced");
    // Takes the place of the tour before it, whose callback is dropped without being run.
    start("finished");
    EXPECT_TRUE(isShown("firstTimeLoginOverlay"));
    emit tour->complete();
    EXPECT_FALSE(isShown("firstTimeLoginOverlay"));

    start("logged out");
    IMainController::instance()->logout();
    settle();
    start("on the login screen");
    EXPECT_FALSE(isShown("firstTimeLoginOverlay"));
    // The signal comes after the logout and the refused start, and must complete neither of them.
    emit tour->complete();
    EXPECT_THAT(completed, ElementsAre("finished"));
}
