/*
 * Signs in as different kinds of user and checks what home offers each: the tiles, where they
 * lead, and whether help and tour point at the right controls. Tiles are read from the item tree,
 * while help positions come from the active HomeView and are compared with the controls' real
 * places in the window. The helpers need home to be the active view with its tiles built, so the
 * tests return there before using them.
 */
#include "features/details/model/TrainingModel.h"
#include "features/details/panel/TrainingDetailsPanel.h"
#include "features/home/controller/FeedMessagesController.h"
#include "features/home/view/HomeView.h"
#include "support/AppFixture.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/navigation/AppViewNavigator.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIUtil.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

class HomeJourney : public AppFixture
{
protected:
    /// The tiles in their order; a disabled one is in brackets.
    QStringList tiles() const
    {
        // The siblings of the settings tile are walked in child order, and those without a name
        // ending in "Tile" are passed over. The ending is cut off, so a disabled newIDButtonTile
        // becomes "(newIDButton)".
        QStringList names;
        for (const QQuickItem *tile : find("mySettingsTile")->parentItem()->childItems()) {
            if (QString name = tile->objectName(); name.endsWith("Tile"))
                names.append((tile->isEnabled() ? QString("%1") : QString("(%1)")).arg(name.chopped(4)));
        }
        return names;
    }

    // Call this only while home is the active view, because the result of the cast is dereferenced
    // without a check.
    static HomeView &home() { return *qobject_cast<HomeView *>(UIUtil::getViewNavigator()->activeView()); }

    /// A reader who has shortened no message sees each one whole, down to its figure.
    void expectWholeMessages() const
    {
        const QList<QQuickItem *> bodies = findAll("feedBody");
        // Without this an empty feed would pass, since the loop would have nothing to test. A
        // failure here leaves this helper, but the calling test carries on.
        ASSERT_FALSE(bodies.isEmpty());
        for (const QQuickItem *body : bodies)
            EXPECT_FALSE(body->property("text").toString().endsWith("..."))
                << body->property("html").toString().toStdString();
    }

    /// Whether the bubble's hole has the control's middle well inside it.
    bool rings(const HelpDataVO &bubble, const char *control, qreal overlayX) const
    {
        // circlePosition() is the corner of the circle's box, so the radius is added to reach its
        // centre. overlayX moves a position within the overlay to one in the window. For a
        // diameter of 100, the control's centre must lie less than 25 from the hole's.
        const qreal radius = HelpDataVO::CIRCLE_DIAMETER / 2;
        const QPointF centre = bubble.circlePosition() + QPointF(overlayX + radius, radius);
        return QLineF(centre, UIUtil::globalRect(find(control)).center()).length() < radius / 2;
    }
};

TEST_F(HomeJourney, EachKindOfUserSeesTheirOwnTiles)
{
    signIn("coach");
    screenshot("home-coach");
    expectWholeMessages();
    EXPECT_EQ(text("userName"), "Maria Lindqvist");
    EXPECT_THAT(tiles(), ElementsAre("newIDButton", "trainingsView", "mySettings", "wendrel", "reports"));
    tap("logoutButton");
    EXPECT_EQ(currentView(), AppViews::LOGIN_VIEW);

    signIn("trainee");
    screenshot("home-trainee");
    expectWholeMessages();
    EXPECT_THAT(tiles(), ElementsAre("goToTraining", "myTraining", "mySettings", "wendrel"));
    // For a trainee the header is a way into the settings; for the resource centre user below,
    // whose settings tile is disabled, the same tap must stay on home.
    tap("userHeader");
    EXPECT_EQ(currentView(), AppViews::SETTINGS_VIEW);
    tap("homeButton");
    tap("logoutButton");

    signIn("student");
    screenshot("home-resource-centre-only");
    EXPECT_THAT(tiles(), ElementsAre("(newIDButton)", "(trainingsView)", "(mySettings)", "wendrel"));
    tap("userHeader");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
}

TEST_F(HomeJourney, TilesLeadToTheirScreensAndTheOwnTrainingOpensOverHome)
{
    signIn("coach");
    for (const auto &[tile, view] :
         {std::pair{"trainingsViewTile", AppViews::TRAININGS_VIEW}, std::pair{"newIDButtonTile", AppViews::NEW_ID_VIEW},
          std::pair{"mySettingsTile", AppViews::SETTINGS_VIEW}}) {
        tap(tile);
        EXPECT_EQ(currentView(), view) << tile;
        // A tile that changes the view must not bring up the training panel as well, unlike the
        // trainee's own training further down.
        EXPECT_EQ(TrainingDetailsPanel::instance()->state(), TrainingDetailsPanelState::COMPLETELY_HIDE) << tile;
        tap("homeButton");
    }
    tap("logoutButton");

    signIn("trainee");
    // The coach's calls are in this number too, so it serves as a baseline and not as an expected
    // total.
    const qsizetype pages = standIn.calls("get_feed_messages").size();
    tap("myTrainingTile");
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
    EXPECT_EQ(TrainingDetailsPanel::instance()->state(), TrainingDetailsPanelState::EXTENDED);
    EXPECT_EQ(TrainingModel::instance()->extendedTrainingInfo()->trainingData().userName, "trainee");
    screenshot("home-own-training");

    // Home stays active beneath the panel, so its feed goes on reloading.
    EXPECT_FALSE(FeedMessagesController::instance()->feedMessagesVO()->messages().isEmpty());
    advance(10min);
    settle();
    EXPECT_EQ(standIn.calls("get_feed_messages").size(), pages + 1);
}

TEST_F(HomeJourney, HelpAndTourRingTheRightControls)
{
    signIn("coach");
    const QList<HelpDataVO> help = home().getHelpItems();
    const std::array helped{"newIDButtonTile", "trainingsViewTile", "wendrelTile", "reportsTile", "feedTitle"};
    // Checked with ASSERT because the loop indexes both lists by the same number.
    ASSERT_EQ(help.size(), helped.size());
    for (size_t i = 0; i < helped.size(); ++i)
        EXPECT_TRUE(rings(help.at(qsizetype(i)), helped.at(i), 101)) << helped.at(i);

    const QList<HelpDataVO> tour = home().getFirstTimeLoginHelpItems();
    const std::array toured{"homeButton",     "newIDButtonTile", "trainingsViewTile",
                            "mySettingsTile", "contactButton",   "helpButton"};
    // The tour opens with a page that belongs to no control, hence one page more than there are
    // controls, and the shift by one in the loop.
    ASSERT_EQ(tour.size(), toured.size() + 1);
    // The tour's positions need no horizontal shift, whereas those of the help are 101 to the left
    // of the window's.
    for (size_t i = 0; i < toured.size(); ++i)
        EXPECT_TRUE(rings(tour.at(qsizetype(i) + 1), toured.at(i), 0)) << toured.at(i);

    tap("helpButton");
    screenshot("home-help");
    // Five help pages take four steps, which ends on the page for the feed.
    for (size_t i = 1; i < helped.size(); ++i)
        tap("nextButton");
    screenshot("home-help-feed");
}

TEST_F(HomeJourney, ANewTraineesHelpAndTourRingTheirOwnControls)
{
    // A first login is taken step by step here, because the password question, the language choice
    // and the tour come before home can be used.
    launch();
    submitLogin("newtrainee");
    tap("noButton"); // The password is not remembered.
    ASSERT_TRUE(isShown("languageButton"));
    tap(findAll("languageButton").at(0));
    ASSERT_TRUE(isShown("firstTimeLoginOverlay"));
    ASSERT_EQ(currentView(), AppViews::HOME_VIEW);
    EXPECT_THAT(tiles(), ElementsAre("goToTraining", "myTraining", "mySettings", "wendrel"));

    const BaseTourOverlay *tour = UIUtil::getFirstTimeLoginOverlay();
    const std::array toured{"homeButton",     "goToTrainingTile", "myTrainingTile",
                            "mySettingsTile", "contactButton",    "helpButton"};
    ASSERT_EQ(tour->pageCount(), int(toured.size()) + 1);
    screenshot("home-tour-trainee");
    // The overlay starts on the page without a control, so each tap comes before its check. Six
    // taps lead to the seventh page, where the tour can be completed.
    for (const char *control : toured) {
        tap("nextButton", std::nullopt);
        const QList<HelpOverlay::Hole> holes = tour->holes();
        // Several holes may exist at once; the one at full opacity belongs to the current page.
        const auto shown = std::ranges::find(holes, 1.0, &HelpOverlay::Hole::opacity);
        ASSERT_NE(shown, holes.end()) << control;
        const QPointF centre = UIUtil::globalRect(find(control)).center();
        // A quarter of the diameter is half the radius, the same tolerance as in rings().
        EXPECT_LT(QLineF(shown->bounds.center(), centre).length(), HelpDataVO::CIRCLE_DIAMETER / 4) << control;
    }
    tap("completeButton");
    // The choice between training and panel may follow the tour, and must be out of the way before
    // home is asked for its help.
    if (isShown("viewDataButton"))
        tap("viewDataButton");

    const QList<HelpDataVO> help = home().getHelpItems();
    const std::array helped{"goToTrainingTile", "myTrainingTile"};
    // A trainee's help covers two tiles, against five controls for the coach.
    ASSERT_EQ(help.size(), helped.size());
    for (size_t i = 0; i < helped.size(); ++i)
        EXPECT_TRUE(rings(help.at(qsizetype(i)), helped.at(i), 101)) << helped.at(i);
}
