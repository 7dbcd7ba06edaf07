#include "journeys/details/DetailsFixture.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "features/details/controller/TrainingsController.h"
#include "session/model/MainModel.h"
#include "support/IncubationSteps.h"
#include "ui/navigation/IMainController.h"
#include "ui/theme/Theme.h"
#include "ui/view/ViewHost.h"

using namespace std::chrono_literals;

namespace {

/// Empty when the two pictures are alike, else how many pixels differ and where.
QString differences(const QImage &seen, const QImage &expected)
{
    if (seen.size() != expected.size())
        return "a picture of another size";
    int count = 0;
    QRect where;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return {};
    return QString("%1 pixels between (%2, %3) and (%4, %5)")
        .arg(count)
        .arg(where.left())
        .arg(where.top())
        .arg(where.right())
        .arg(where.bottom());
}

int differingPixels(const QImage &seen, const QImage &expected)
{
    if (seen.size() != expected.size())
        return int(expected.width() * expected.height());
    int count = 0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x)
            count += seen.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    return count;
}

} // namespace

class PanelJourney : public DetailsFixture
{
protected:
    /// The screen as a whole repaint draws it. The renderer repaints only what changed, and a screen so repainted
    /// can keep an edge of a rule from an earlier frame, where it lies between pixels.
    QImage paintedWhole()
    {
        QQuickItem *root = window()->contentItem();
        root->setOpacity(0.99);
        grab();
        root->setOpacity(1);
        return grab();
    }

    qsizetype loads() const { return standIn.calls(HEADER_METHOD).size(); }
    static int runningCommands() { return MainModel::instance()->numCurExecutingCommands(); }

    /// Presses on the narrow panel and drags it wide open, and keeps the finger there. Each time at the same place: a
    /// press soon after the last there makes a double tap, and drags the panel as any press does.
    void holdOut()
    {
        pressOn("trainingSimpleView", QPointF(150, 300));
        // A little beyond where the panel stops.
        moveBy({AppConsts::NAVIGATION_PANEL_WIDTH - TrainingDetailsPanel::SWIPE_BUTTON_WIDTH - panel()->x() - 40, 0});
        ASSERT_EQ(panel()->extendedViewAlpha(), 1) << "the whole page is in sight";
    }

    /// Where a picture of the screen shows anything but the ground of a page within `area`, all in design pixels.
    static QRectF drawnWithin(const QImage &screen, const QRectF &area)
    {
        const double pixels = StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_X();
        const QTransform toScreen =
            QTransform::fromScale(pixels, StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_Y());
        const QRect scanned = toScreen.mapRect(area).toAlignedRect().intersected(screen.rect());
        QRect drawn;
        for (int y = scanned.top(); y <= scanned.bottom(); ++y) {
            for (int x = scanned.left(); x <= scanned.right(); ++x) {
                if (screen.pixelColor(x, y) != Theme::page())
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        return toScreen.inverted().mapRect(QRectF(drawn));
    }

    /// On the wide panel's page, between the page's header and its dots, and clear of the panel's border.
    static QRectF drawnOnPage(const QImage &screen)
    {
        return drawnWithin(screen, QRectF(QPointF(AppConsts::NAVIGATION_PANEL_WIDTH + Theme::space8(), 70),
                                          QPointF(StyleConst::APP_WIDTH(), 690)));
    }

    /// On the narrow sheet, wherever the panel is, clear of its border.
    QRectF drawnOnSheet(const QImage &screen) const
    {
        return drawnWithin(screen, bounds("trainingSimpleView").adjusted(Theme::space8(), 0, 0, 0));
    }

    /// A spinner, whole, and nothing else: a ring that the drawn spinner's room of 40 holds, rounded out to a pixel.
    static testing::AssertionResult aSpinnerAlone(const QRectF &drawn)
    {
        constexpr double RING = 30;
        constexpr double ROOM = 41;
        if (drawn.width() >= RING && drawn.height() >= RING && drawn.width() <= ROOM && drawn.height() <= ROOM)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "drawn: " << drawn.width() << " x " << drawn.height()
                                           << ", where a spinner alone is " << RING << " to " << ROOM << " each way";
    }

    /// The item and all those within it.
    static QList<QQuickItem *> allWithin(QQuickItem *item)
    {
        QList<QQuickItem *> items{item};
        for (qsizetype i = 0; i < items.size(); ++i)
            items += items.at(i)->childItems();
        return items;
    }

    /// The hosts of the wide panel's pages.
    QList<ViewHost *> pageHosts() const
    {
        QList<ViewHost *> hosts;
        for (QQuickItem *item : allWithin(find("trainingExtendedView"))) {
            if (auto *host = qobject_cast<ViewHost *>(item))
                hosts << host;
        }
        return hosts;
    }

    /// The statistics page shows the trainee's sessions: the day of the last is marked in its calendar, and its
    /// charts of sessions say nothing of there being none.
    void expectTheTraineesStatistics()
    {
        QQuickItem *statistics = find("statisticsPage");
        ASSERT_TRUE(statistics && statistics->isVisible());
        const CalendarSessionVO last = info()->trainingCalendarData().last();
        QStringList marks;
        for (QQuickItem *cell : findAll("day" + last.startTime().date().toString(Qt::ISODate), statistics))
            marks << text(find("treatmentDay", cell));
        EXPECT_TRUE(marks.contains(QString::number(last.treatmentDay))) << marks.join(", ").toStdString();
        for (const char *chart : {"indexGraphComponent", "timeGraph"})
            EXPECT_TRUE(property(find(chart, statistics), "chart").value<QObject *>()->property("hasValues").toBool())
                << chart;
        EXPECT_TRUE(findAll("noSessionsState", statistics).isEmpty());
    }
};

TEST_F(PanelJourney, RestsWhereItIsDraggedOrTapped)
{
    useTouch();
    signIn("coach");
    open("trainee", SIMPLE);

    const double pixels = StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_X();
    // Measured from the right edge, or from the middle, of the app's width.
    const double right = StyleConst::APP_WIDTH();
    const double middle = right / 2;
    const struct
    {
        double dropAt;
        TrainingDetailsPanelState state;
        double restsAt;
    } drags[] = {{right - 294, HIDE, right - 40},
                 {right - 308, SIMPLE, right - 356},
                 {middle - 108, EXTENDED, 61},
                 {middle - 94, SIMPLE, right - 356},
                 {right - 24, HIDE, right - 40}};
    for (const auto &[dropAt, state, restsAt] : drags) {
        drag("swipeButton", {dropAt - panel()->x(), 0});
        settle();
        EXPECT_EQ(panel()->state(), state) << dropAt;
        // On the whole screen pixel nearest to its place.
        EXPECT_NEAR(panel()->x() * pixels, restsAt * pixels, 0.5 + 1e-9) << dropAt;
        EXPECT_NEAR(panel()->x() * pixels, std::round(panel()->x() * pixels), 1e-9) << dropAt;
    }

    for (const TrainingDetailsPanelState state : {SIMPLE, EXTENDED, SIMPLE}) {
        tap("swipeButton");
        EXPECT_EQ(panel()->state(), state);
    }

    // The calendar's buttons keep their taps; the rest of the simple view belongs to the panel.
    const int month = panel()->trainingSimpleView()->calendar()->fullMonth();
    tap(find("previousMonthButton", find("simpleCalendar")));
    EXPECT_EQ(panel()->trainingSimpleView()->calendar()->fullMonth(), month - 1);
    EXPECT_EQ(panel()->state(), SIMPLE);
    drag("simpleIndexGraph", {-400, 0});
    settle();
    EXPECT_EQ(panel()->state(), EXTENDED);
    EXPECT_EQ(loads(), 1);
}

TEST_F(PanelJourney, LoadsATraineeAgainOnlyAfterFiveMinutesOrALogout)
{
    signIn("coach");
    open("trainee", HIDE);
    EXPECT_EQ(loads(), 0);
    open("trainee", SIMPLE);
    open("trainee", EXTENDED);
    EXPECT_EQ(loads(), 1);

    clock().advance(301s);
    turnTo(1);
    open("trainee", EXTENDED);
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(page(), 0);
    EXPECT_FALSE(property("infoDatagroup", "rows").toList().isEmpty());

    IMainController::instance()->logout();
    settle();
    signIn("coach");
    open("trainee", SIMPLE);
    EXPECT_EQ(loads(), 3);
}

TEST_F(PanelJourney, NeverMixesTwoTraineesWhateverTheOrderOfTheAnswers)
{
    signIn("coach");
    open("graduate", SIMPLE);
    const qsizetype sessions = info()->trainingCalendarData().size();

    // Two of the first trainee's answers arrive after all of the second's.
    standIn.script("get_calendar_data", {.hold = true, .times = 1});
    standIn.script(HEADER_METHOD, {.hold = true, .times = 1});
    allowPendingRequests(2);
    open("trainee", SIMPLE);
    waitUntil([this] { return loads() == 2 && standIn.calls("get_calendar_data").size() == 2; });
    EXPECT_FALSE(isBlocked());
    open("graduate", SIMPLE);
    waitUntil([] { return info()->allDataLoaded(); });
    standIn.release();
    allowPendingRequests(0);
    settle();
    EXPECT_EQ(info()->trainingData().userName, "graduate");
    EXPECT_EQ(info()->trainingCalendarData().size(), sessions);

    // Nor is a save's answer taken for the next trainee's.
    bool heard = false;
    TrainingsController::instance()->addTrainingDays(
        Ecma::toInt32(info()->trainingData().roleid), 1,
        {.context = panel(), .success = [&] { heard = true; }, .fault = [&] { heard = true; }});
    open("trainee", SIMPLE);
    EXPECT_FALSE(heard);
}

TEST_F(PanelJourney, DropsARequestThatIsOvertakenWhileThePanelOpens)
{
    signIn("coach");
    request("graduate", SIMPLE);
    frames(5);
    request("trainee", EXTENDED);
    settle();
    EXPECT_EQ(loads(), 1);
    EXPECT_EQ(info()->trainingData().userName, "trainee");

    const std::function<void()> interruptions[] = {[] { panel()->setState(HIDE); },
                                                   [] { IMainController::instance()->logout(); }};
    for (const auto &interrupt : interruptions) {
        open({}, COMPLETELY_HIDE);
        request("graduate", SIMPLE);
        frames(5);
        interrupt();
        settle();
        EXPECT_FALSE(panel()->isShown());
        EXPECT_GE(panel()->x(), 984);
        EXPECT_TRUE(TrainingModel::instance()->currentUserName().isEmpty());
        EXPECT_EQ(loads(), 1);
        EXPECT_EQ(runningCommands(), 0);
    }
}

TEST_F(PanelJourney, AFailedLoadLeavesNoSpinnerAndIsTriedAgain)
{
    signIn("coach");
    standIn.script("get_zrt_data", {.errorDetails = "No"});
    open("trainee");
    tap("okButton");
    screenshot("details-failed");
    EXPECT_TRUE(isShown("loadFailedLabel"));
    EXPECT_FALSE(isShown("infoDatagroup")) << "nothing of the half-filled page shows";
    turnTo(1);
    EXPECT_TRUE(standIn.calls("get_games_graph_data").isEmpty());
    EXPECT_FALSE(isShown("noGamesLabel"));

    standIn.clearScripts();
    standIn.script("get_games_graph_data", {.errorDetails = "No"});
    open("trainee");
    ASSERT_TRUE(info()->allDataLoaded());
    EXPECT_FALSE(isShown("loadFailedLabel"));
    turnTo(1);
    tap("okButton");
    EXPECT_FALSE(isShown("gameTile"));

    standIn.clearScripts();
    turnTo(0);
    turnTo(1);
    EXPECT_TRUE(isShown("gameTile"));
}

TEST_F(PanelJourney, ALaterPageWaitsForTheFirst)
{
    signIn("coach");
    standIn.script(HEADER_METHOD, {.hold = true});
    allowPendingRequests(1);
    open("trainee");
    press(Qt::Key_Right);
    settle();
    ASSERT_EQ(page(), 1);
    waitForCalls(HEADER_METHOD, 1);
    EXPECT_TRUE(standIn.calls("get_games_graph_data").isEmpty());

    ASSERT_EQ(standIn.release(), 1);
    allowPendingRequests(0);
    waitUntil([this] { return isShown("gameTile") && !isBlocked(); });
    EXPECT_EQ(standIn.calls("get_games_graph_data").first().args.at(1), Value("trainee"));
}

TEST_F(PanelJourney, LoadsTheCoachData)
{
    signIn("coach");
    open("trainee", SIMPLE);
    standIn.script("get_training_plan_current_weight", {.value = -8});
    TrainingsController::instance()->getDataForCoach("trainee");
    settle();

    CoachDataVO *data = TrainingModel::instance()->coachDataVO();
    ASSERT_TRUE(data->allDataLoaded());
    EXPECT_EQ(data->currentWeight(), -10);
    EXPECT_EQ(data->currentUserSettings().userName, "trainee");
    EXPECT_EQ(data->currentTreatmentInfo().treatmentId, info()->trainingData().treatmentid);
    EXPECT_EQ(data->newTrainingStatus(), localized("completed"));
    EXPECT_EQ(data->trainingDays().size(), 21);
}

TEST_F(PanelJourney, SlidesPicturesOfItsViewsThatLookLikeThemAndComesBackToLife)
{
    // A finger, unlike a mouse, leaves no row lit where it has been.
    useTouch();
    signIn("coach");
    open("trainee", SIMPLE);
    // Each way, the view on show turns into its picture before the panel moves, and nothing on screen changes.
    for (const TrainingDetailsPanelState state : {EXTENDED, SIMPLE}) {
        const char *live = state == EXTENDED ? "simpleCalendar" : "statisticsPage";
        ASSERT_TRUE(isShown(live));
        const QImage before = paintedWhole();
        QuickTest::tap("swipeButton");
        flush();
        EXPECT_EQ(find(live), nullptr) << live << " is still in the window";
        EXPECT_EQ(differences(grab(), before), "") << live;

        frames(3);
        EXPECT_EQ(find("simpleCalendar"), nullptr);
        EXPECT_EQ(find("statisticsPage"), nullptr);
        settle();
        EXPECT_EQ(panel()->state(), state);
        EXPECT_TRUE(isShown(state == EXTENDED ? "statisticsPage" : "simpleCalendar"));
    }
    // Alive again, the calendar takes its taps.
    const int month = panel()->trainingSimpleView()->calendar()->fullMonth();
    tap(find("previousMonthButton", find("simpleCalendar")));
    EXPECT_EQ(panel()->trainingSimpleView()->calendar()->fullMonth(), month - 1);
}

TEST_F(PanelJourney, ASignOutWhileTheFirstPageIsMadeAheadLeavesNothingOfItBehind)
{
    signIn("coach");
    QQmlEngine *engine = nullptr;
    for (QQuickItem *item : allWithin(window()->contentItem()))
        engine = engine ? engine : qmlEngine(item);
    auto steps = std::make_unique<IncubationSteps>(engine);

    // The panel comes out narrow, and its first page stands by out of sight, its skin made ahead as the journey says.
    request("trainee", SIMPLE);
    settle();
    const QList<ViewHost *> hosts = pageHosts();
    const auto first = std::ranges::find_if(hosts, [](const ViewHost *host) {
        const auto *page = qobject_cast<const BaseDataView *>(host->view());
        return page && page->isStandingBy();
    });
    ASSERT_NE(first, hosts.end());
    ViewHost *host = *first;
    ASSERT_TRUE(host->childItems().isEmpty());

    // Made up to its first binding, then up to one of its parts' bindings.
    auto catcher = std::make_unique<QObject>();
    QPointer<QQuickItem> halfMade;
    QObject::connect(host, &QQuickItem::childrenChanged, catcher.get(), [&] {
        halfMade = host->childItems().value(0);
        steps->stop();
    });
    steps->goOn();
    ASSERT_TRUE(halfMade) << "the skin is placed";
    bool completing = false;
    for (QQuickItem *part : allWithin(halfMade)) {
        QObject::connect(part, &QQuickItem::widthChanged, catcher.get(), [&] {
            completing = true;
            steps->stop();
        });
    }
    steps->goOn();
    ASSERT_TRUE(completing) << "a part of it is completing";
    ASSERT_EQ(qobject_cast<Skinned *>(host->view())->skin(), nullptr) << "it is still being made";

    catcher.reset();
    IMainController::instance()->logout();
    steps.reset();
    settle();
    signIn("coach");
    open("trainee", EXTENDED);
    EXPECT_FALSE(halfMade) << "nothing is left of the half-made skin";
    for (const ViewHost *each : pageHosts()) {
        const auto *view = qobject_cast<const Skinned *>(each->view());
        for (const QQuickItem *child : each->childItems())
            EXPECT_EQ(child, view ? view->skin() : nullptr) << "a page host holds only its view's skin";
    }
    expectTheTraineesStatistics();
}

TEST_F(PanelJourney, NoViewIsTakenAnewUntilThePanelStandsEvenInTheSlowEndOfASlide)
{
    useTouch();
    signIn("coach");
    open("trainee", SIMPLE);
    // Let go a little way out, the panel slides back so slowly that it stays on a screen pixel for frames on end.
    bool arrived = false;
    QObject::connect(panel(), &TrainingDetailsPanel::simple, panel(), [&] { arrived = true; });
    pressOn("swipeButton");
    moveBy({-30, 0});
    release();
    int stillFrames = 0;
    while (!arrived) {
        const double x = panel()->x();
        frames(1);
        if (arrived)
            break;
        stillFrames += panel()->x() == x ? 1 : 0;
        EXPECT_TRUE(panel()->trainingSimpleView()->holdsRetakes()) << "at " << panel()->x();
    }
    EXPECT_GT(stillFrames, 0) << "the slide ends with frames in which it stays on a pixel";
    settle();
    EXPECT_FALSE(panel()->trainingSimpleView()->holdsRetakes()) << "once it stands";
}

TEST_F(PanelJourney, TheFirstTrainingAfterSigningInFindsThePanelAndItsFirstPageMadeWhileTheHomeScreenStood)
{
    const auto madeAhead = [this] {
        return !isMakingSkins() && panel()->skin() && panel()->trainingSimpleView()->skin() && find("statisticsPage");
    };
    launch();
    EXPECT_FALSE(panel()->skin()) << "nothing is made on the login screen";
    // A trainee opens no training.
    signIn("trainee");
    waitUntil([this] { return !isMakingSkins(); }, "nothing is left to make");
    settle();
    EXPECT_FALSE(panel()->skin() || find("statisticsPage")) << "nothing is made for a trainee";
    IMainController::instance()->logout();
    settle();

    for (const char *coach : {"coach", "colleague"}) {
        SCOPED_TRACE(coach);
        const QPointer<QQuickItem> lastPage = find("statisticsPage");
        signIn(coach);
        waitUntil(madeAhead, "the panel, its narrow sheet and its first page are made while the home screen stands");
        EXPECT_FALSE(lastPage) << "the pages are built anew for each user";
        const QList<QPointer<QQuickItem>> skins{panel()->skin(), panel()->trainingSimpleView()->skin(),
                                                find("statisticsPage")};
        EXPECT_TRUE(panel()->trainingSimpleView()->waits() && !panel()->trainingSimpleView()->holdsData());

        open("trainee", SIMPLE);
        EXPECT_TRUE(isShown("simpleCalendar") && isShown("improvements"));
        open("trainee", EXTENDED);
        expectTheTraineesStatistics();
        const QList<QPointer<QQuickItem>> now{panel()->skin(), panel()->trainingSimpleView()->skin(),
                                              find("statisticsPage")};
        EXPECT_EQ(now, skins) << "the first opening shows the skins made ahead, and makes none";
        IMainController::instance()->logout();
        settle();
        EXPECT_FALSE(isMakingSkins()) << "nothing is made on the login screen";
    }
}

TEST_F(PanelJourney, TheLogConsolesHotSpotKeepsItsTouchesFromTheControlsUnderIt)
{
    signIn("coach");
    open("trainee");
    QQuickItem *next = find("nextButton", find("trainingExtendedView"));
    const QRectF hotSpot = bounds("logHotSpot");
    const QRectF shared = hotSpot.intersected(bounds(next));
    ASSERT_FALSE(shared.isEmpty()) << "the hot spot lies over the page's NEXT";
    const QPointF point = shared.center() - hotSpot.topLeft();

    tap("logHotSpot", point);
    settle();
    EXPECT_EQ(page(), 0);
    pressOn("logHotSpot", point);
    advance(3s);
    release();
    settle();
    EXPECT_TRUE(isShown("logConsole"));
    EXPECT_EQ(page(), 0);

    tap("logHotSpot", point);
    settle();
    EXPECT_FALSE(isShown("logConsole"));
    EXPECT_EQ(page(), 0);
    tap(next);
    settle();
    EXPECT_EQ(page(), 1) << "beside the hot spot NEXT takes its taps";
}

TEST_F(PanelJourney, APageUnderTheFingerThatDragsThePanelOutShowsWhatItWillShow)
{
    useTouch();
    signIn("coach");
    // The first training after the start, later ones, and two whose calendar is held back until the finger holds
    // the page, the second of them the first after a new start.
    const struct
    {
        const char *trainee;
        bool heldBack;
        bool afterRestart;
    } openings[] = {
        {"trainee", false, false}, {"halfway", false, false}, {"nzvo", true, false}, {"u20464", true, true}};
    for (const auto &[trainee, heldBack, afterRestart] : openings) {
        SCOPED_TRACE(trainee);
        if (afterRestart) {
            restart();
            signIn("coach");
        }
        if (heldBack) {
            standIn.script("get_calendar_data", {.hold = true, .times = 1});
            allowPendingRequests(1);
        }
        open(trainee, SIMPLE);
        holdOut();
        if (heldBack) {
            screenshot(QString("details-held-out-") + trainee);
            EXPECT_TRUE(aSpinnerAlone(drawnOnPage(paintedWhole()))) << "a spinner, and nothing of an empty page";
            standIn.release();
            allowPendingRequests(0);
            waitUntil([this] { return drawnOnPage(grab()).height() > 41; }, "the page under the finger fills");
        }
        const QImage held = paintedWhole();
        release();
        settle();
        ASSERT_EQ(panel()->state(), EXTENDED);
        expectTheTraineesStatistics();
        // On a screen scaled unevenly a picture of the page may draw a glyph's edge a shade apart from the page itself.
        const QImage now = paintedWhole();
        EXPECT_LE(differingPixels(held, now), 200)
            << differences(held, now).toStdString() << ": under the finger the page showed what it shows now";
    }
}

TEST_F(PanelJourney, APressRightAfterATapDragsThePanelAsAnyPressDoes)
{
    useTouch();
    signIn("coach");
    open("trainee", SIMPLE);
    // A tap sets the panel moving, and a press at the same place at once, as a double tap begins, takes it on.
    for (const char *grip : {"swipeButton", "trainingSimpleView"}) {
        SCOPED_TRACE(grip);
        const QPointF point(20, 40);
        QuickTest::tap(grip, point);
        ASSERT_EQ(panel()->state(), EXTENDED);
        const double from = panel()->x();
        pressOn(grip, point);
        moveBy({-60, 0});
        EXPECT_NEAR(panel()->x(), from - 60, 1) << "the panel follows the finger";
        release();
        settle();
        EXPECT_EQ(panel()->state(), SIMPLE) << "it rests where the finger left it";
    }
}

TEST_F(PanelJourney, TheNarrowSheetSpinsWhileItsAnswersAreOnTheirWayAtRestAndUnderTheFinger)
{
    useTouch();
    signIn("coach");
    // Each of the first page's answers held back in turn, each for another training.
    const struct
    {
        const char *method;
        const char *trainee;
    } holds[] = {{HEADER_METHOD, "trainee"},
                 {"get_calendar_data", "halfway"},
                 {"get_index_graph_data", "nzvo"},
                 {"get_data_for_time_graph", "graduate"},
                 {"get_zrt_data", "u20464"}};
    for (const auto &[method, trainee] : holds) {
        SCOPED_TRACE(method);
        const qsizetype before = standIn.calls(method).size();
        standIn.script(method, {.hold = true, .times = 1});
        allowPendingRequests(1);
        open(trainee, SIMPLE);
        waitForCalls(method, before + 1);
        settle();
        const bool first = method == holds[0].method;
        if (first)
            screenshot("details-sheet-held");
        EXPECT_TRUE(aSpinnerAlone(drawnOnSheet(paintedWhole()))) << "at rest";

        const double rest = panel()->x();
        pressOn("trainingSimpleView", QPointF(150, 300));
        moveBy({-120, 0});
        ASSERT_LT(panel()->x(), rest - 100) << "the sheet is under the finger";
        if (first)
            screenshot("details-sheet-held-under-finger");
        EXPECT_TRUE(aSpinnerAlone(drawnOnSheet(paintedWhole()))) << "under the finger";
        release();
        settle();
        ASSERT_EQ(panel()->state(), SIMPLE);

        ASSERT_EQ(standIn.release(), 1);
        allowPendingRequests(0);
        settle();
        EXPECT_TRUE(isShown("simpleCalendar") && isShown("simpleIndexGraph") && isShown("improvements"));
        EXPECT_FALSE(isShown("simpleSpinner"));
        EXPECT_GT(drawnOnSheet(grab()).height(), 300) << "the figures fill the sheet";
    }
}

TEST_F(PanelJourney, TheNarrowSheetSaysThatItCouldNotBeLoadedAtRestAndUnderTheFinger)
{
    useTouch();
    signIn("coach");
    standIn.script(HEADER_METHOD, {.errorDetails = "No"});
    open("trainee", SIMPLE);
    tap("okButton");
    screenshot("details-sheet-failed");
    QQuickItem *sheet = find("trainingSimpleView");
    QQuickItem *failed = find("loadFailedLabel", sheet);
    ASSERT_TRUE(failed && failed->isVisible());
    EXPECT_EQ(property(failed, "text").toString(), localized("PageLoadFailed"));
    EXPECT_TRUE(liesWithin(bounds(failed), bounds(sheet).adjusted(Theme::space24(), 0, -Theme::space24(), 0)));
    EXPECT_FALSE(isShown("simpleSpinner"));
    const QRectF atRest = drawnOnSheet(paintedWhole());
    EXPECT_TRUE(liesWithin(atRest, bounds(failed).adjusted(-1, -1, 1, 1))) << "the sentence and its icon, alone";
    EXPECT_GT(atRest.width(), 100);

    const double rest = panel()->x();
    pressOn(sheet, QPointF(150, 300));
    moveBy({-120, 0});
    const double moved = panel()->x() - rest;
    ASSERT_LT(moved, -100) << "the sheet is under the finger";
    screenshot("details-sheet-failed-under-finger");
    const QRectF underTheFinger = drawnOnSheet(paintedWhole());
    for (const auto &[seen, expected] : {std::pair{underTheFinger.left(), atRest.left() + moved},
                                         {underTheFinger.right(), atRest.right() + moved},
                                         {underTheFinger.top(), atRest.top()},
                                         {underTheFinger.bottom(), atRest.bottom()}})
        EXPECT_TRUE(linedUp(seen, expected)) << "the sheet under the finger says what it says at rest";
    release();
    settle();

    // Its next opening loads it again.
    standIn.clearScripts();
    open("trainee", SIMPLE);
    EXPECT_TRUE(isShown("simpleCalendar"));
    EXPECT_FALSE(isShown("loadFailedLabel"));
}

namespace {

struct Screen
{
    const char *name;
    /// None for the device that the run asks for.
    std::optional<PlatformOverrides> device;
};

void PrintTo(const Screen &screen, std::ostream *out)
{
    *out << screen.name;
}

/// The device of the run, and one whose screen scales the app's width by a fraction, so that a rule two design pixels
/// wide would end between two screen pixels.
const Screen SCREENS[] = {{"OfTheRun", std::nullopt},
                          {"ScaledByAFraction", PlatformOverrides{.screenWidth = 1280, .screenHeight = 600}}};

} // namespace

class PanelEdgeJourney : public PanelJourney, public testing::WithParamInterface<Screen>
{
};

TEST_P(PanelEdgeJourney, TheSheetHasOneEvenRuleThatTheTabGrowsOutOfWithoutASeam)
{
    if (GetParam().device)
        useDevice(*GetParam().device);
    useTouch();
    signIn("coach");
    open("trainee", SIMPLE);
    const double scale = StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_X();
    for (const TrainingDetailsPanelState state : {SIMPLE, EXTENDED}) {
        SCOPED_TRACE(state == SIMPLE ? "narrow" : "wide");
        if (panel()->state() != state)
            tap("swipeButton");
        ASSERT_EQ(panel()->state(), state);
        const QImage screen = paintedWhole();
        // The panel rests on whole screen pixels.
        const int left = qRound(find("extendedContainer")->mapToScene({}).x());
        const QRectF tab = find("swipeButton")->mapRectToScene(find("swipeButton")->boundingRect());
        const double outline = 2 * StyleConst::SCALE_FACTOR() * StyleConst::APP_SCALE_Y();
        const auto ruleAt = [&](int x, int y) { return screen.pixelColor(x, y) == Theme::rule(); };

        // Above and below the tab the rule runs from the sheet's first column, as wide in every row and no wider than
        // it is drawn, two design pixels.
        QSet<int> widths;
        for (int y = 0; y < screen.height(); ++y) {
            if (y >= tab.top() - 1 && y <= tab.bottom() + 1)
                continue;
            int width = 0;
            while (ruleAt(left + width, y))
                ++width;
            widths.insert(width);
        }
        ASSERT_EQ(widths.size(), 1) << "the rule's widths: " << testing::PrintToString(widths.values());
        const int width = *widths.begin();
        EXPECT_GE(width, 1);
        EXPECT_LE(width, 2 * scale) << "the rule is " << width << " screen pixels wide";

        // Inside the tab's outline no column of the rule cuts the tab off from the sheet.
        QRect seam;
        for (int y = int(std::ceil(tab.top() + outline)); y < int(std::floor(tab.bottom() - outline)); ++y) {
            for (int x = left - 2; x < left + width + 2; ++x)
                seam |= ruleAt(x, y) ? QRect(x, y, 1, 1) : QRect();
        }
        EXPECT_TRUE(seam.isEmpty()) << "a seam from (" << seam.left() << ", " << seam.top() << ") to (" << seam.right()
                                    << ", " << seam.bottom() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelEdgeJourney, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });
