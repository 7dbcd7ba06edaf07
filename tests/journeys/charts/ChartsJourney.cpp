#include "ChartSheet.h"
#include "charts/ChartSamples.h"
#include "charts/business/GraphEvents.h"
#include "charts/geometry/Axis.h"
#include "charts/popup/ChartPopups.h"
#include "charts/util/DayLists.h"
#include "charts/vo/SessionDosesVO.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "support/AppFixture.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"
#include <utility>

using namespace CommandEvent;
using namespace std::chrono_literals;

namespace {

const QString TRAINEE = "trainee";

class ChartsJourney : public AppFixture
{
protected:
    ChartSheet &showSheet(const QString &page)
    {
        // The order is fixed: the page is set before the sheet exists, the registration comes
        // after the launch and before the sign-in, and only the sign-in opens the home screen,
        // which builds the sheet that `current` points to.
        ChartSheet::page = page;
        launch();
        ViewRegistry::add<ChartSheet>(AppViews::HOME_VIEW);
        signIn("coach");
        return *ChartSheet::current;
    }

    /// None if the request fails.
    template <typename Data, typename Result>
    std::optional<Result> ask(EventType<Data, Result> type, std::type_identity_t<Data> data)
    {
        std::optional<Result> result;
        const QObject context;
        Commands::runEvent(type, std::move(data),
                           {.context = &context, .success = [&](const Result &answer) { result = answer; }});
        // The handler writes to a local variable by reference, so the request has to be over
        // before the function returns. Without an answer the result stays empty.
        settle();
        return result;
    }

    template <typename Popup, typename Chart>
    static void offer(Chart &chart, PopupType<Popup> type, const QString &title, const QString &titleY)
    {
        chart.setGraphTitle(title);
        chart.setTitleX(localized("trainingSessionAxis"));
        chart.setTitleY(titleY);
        chart.setSelectable(true);
        // The chart is also the context of the connection, which therefore ends with it, so the
        // captured reference does not dangle. The type is captured by value, because the parameter
        // is gone by the time of a tap.
        QObject::connect(&chart, &BaseChart::tapped, &chart, [&chart, type] { enlargeChart(type, {}, &chart); });
    }

    ChartSheet &showDayCharts()
    {
        ChartSheet &sheet = showSheet("days");
        sheet.index.setProperties("TrainingDay", "Index");
        sheet.index.setDataProvider(IndexGraphUtil::afterGetIndexGraph(ask(GET_INDEX_GRAPH_DATA, TRAINEE).value()));
        offer(sheet.index, PopupTypes::GRAPH_POPUP, "INDEX", "Index");

        sheet.time.setProperties("treatmentDay", "active");
        sheet.time.setAdditionalYFieldName("pause");
        sheet.time.setDataProvider(TimeGraphUtil::afterGetTimeGraph(ask(GET_TIME_GRAPH_DATA, TRAINEE).value()));
        offer(sheet.time, PopupTypes::TIME_GRAPH_POPUP, "TRAINING TIME", "Minutes");

        const QList<ZRTDataItemVO> measurements = ask(GET_ZRT_DATA, TRAINEE).value();
        QList<GameScoreVO> scores;
        for (const ZRTDataItemVO &measurement : measurements) {
            // Measurements that were not taken are left out. Of the others the first score is
            // copied, and the day, which the chart uses for its X axis, is written into the copy
            // from the measurement.
            if (measurement.done)
                scores.emplaceBack(measurement.scores.first()).day = measurement.day;
        }
        sheet.scores.setProperties("day", "score");
        sheet.scores.setDataProvider(scores);
        sheet.scores.setHighestValue("25%");
        offer(sheet.scores, PopupTypes::ZRT_GRAPH_POPUP, "Working memory", "Score");

        // These two get titles and axes but no data, so that the page also shows charts without
        // records.
        offer(sheet.blank, PopupTypes::GRAPH_POPUP, "INDEX", "Index");
        offer(sheet.none, PopupTypes::ZRT_GRAPH_POPUP, "Following instructions of several steps in order", "Score");
        return sheet;
    }

    // The target has to be a chart's skin; an item without that property would give a null pointer
    // here.
    BaseChart &chartOf(const Target &skin) const { return *property(skin, "chart").value<BaseChart *>(); }

    void tapItem(const Target &skin, qsizetype index)
    {
        const BaseChart &chart = chartOf(skin);
        // The index counts drawn items, not records. The item's centre is in scene coordinates and
        // is converted to the chart's own, so that a scrolled chart is hit in the right place.
        tap(skin, chart.mapFromScene(chart.scene().items.at(index).hitArea.center()));
    }

    void step(const char *stepper, const char *button, int times)
    {
        // A count of zero or less taps nothing, so callers can pass a difference without checking
        // it.
        while (times-- > 0)
            tap(find(button, find(stepper)));
    }

    /// The sessions from the first to the last of the enlarged chart's day axis, as its range selector names them.
    QString axisSpan() const
    {
        // Reads the span from the axis itself and not from the selector's text, so that the two
        // can be compared. A scene that runs from 5 to 10 gives "5-10" and the word for sessions.
        // Each label must also lie within the range.
        const ChartScene &scene = chartOf("enlargedChart").scene();
        for (const ChartLabel &label : scene.xLabels) {
            EXPECT_GE(label.text.toDouble(), scene.ranges.minValueX);
            EXPECT_LE(label.text.toDouble(), scene.ranges.maxValueX);
        }
        return QString("%1-%2 ").arg(scene.ranges.minValueX).arg(scene.ranges.maxValueX) + localized("sessions");
    }

    /// Narrows the open enlarged chart's range through the picker, as a finger steps it, from the range it shows.
    void narrowTo(int first, int last)
    {
        // From "1-26 sessions" the first word is split into 1 and 26. For `narrowTo(1, 12)` that
        // makes no step up and 14 steps down. The range can only shrink: a wider one would need
        // negative steps, which tap nothing, and the last check would fail.
        const QStringList shown = text("rangeSelector").section(' ', 0, 0).split('-');
        tap("rangeSelector");
        step("minDisplay", "incrementButton", first - shown.first().toInt());
        step("maxDisplay", "decrementButton", shown.last().toInt() - last);
        tap("confirmButton");
        ASSERT_EQ(text("rangeSelector"), QString("%1-%2 ").arg(first).arg(last) + localized("sessions"));
    }

    /// The enlarged chart's day labels, after checking that each stands under its own bar and clear of the one before
    /// it by a blank.
    QString barLabels() const
    {
        // The cast holds only for charts that draw records, as the index and time charts do.
        const auto &chart = static_cast<const RecordChart &>(chartOf("enlargedChart"));
        const ChartScene &scene = chart.scene();
        // Starts at minus infinity so that the first label, which has none before it, passes the
        // check for clearance.
        qreal right = -std::numeric_limits<qreal>::infinity();
        for (const ChartLabel &label : scene.xLabels) {
            const auto bar = std::ranges::find_if(scene.items, [&](const ChartItemRenderer &item) {
                // An item's place in the scene may differ from its record's place in the data, as
                // empty records are not drawn, so the record is looked up through the item's own
                // index.
                return chart.dataProvider().at(item.index)[chart.propertyX()].toNumber() == label.text.toDouble();
            });
            if (bar == scene.items.end())
                ADD_FAILURE() << "no bar under " << label.text.toStdString();
            else
                EXPECT_DOUBLE_EQ(label.centre.x(), bar->anchor.x()) << label.text.toStdString();
            const qreal half = Axis::labelWidth(label.text) / 2;
            // A label 20 wide centred at 100 ends at 110, so the next one may begin no earlier
            // than 110 plus the width of a blank.
            EXPECT_GE(label.centre.x() - half, right + Axis::labelWidth(" ")) << label.text.toStdString();
            right = label.centre.x() + half;
        }
        return textOf(scene.xLabels);
    }

    /// Opens the enlarged chart, confirms its range unchanged, then narrows it to its first two sessions.
    void expectTheAxisToSpanTheRange(const Target &small)
    {
        tap(small);
        // An exercise's tile opens after a pause.
        advance(300ms);
        EXPECT_EQ(axisSpan(), text("rangeSelector")) << "on opening";
        const QString opened = text("rangeSelector");
        tap("rangeSelector");
        // Confirming without a step must leave both the text and the axis as they were.
        tap("confirmButton");
        EXPECT_EQ(text("rangeSelector"), opened);
        EXPECT_EQ(axisSpan(), opened) << "confirmed unchanged";
        tap("rangeSelector");
        const QStringList days = opened.section(' ', 0, 0).split('-');
        const int first = days.first().toInt();
        // The minimum covers a range of a single session, where the last stays equal to the first.
        // For 1 to 26 the last becomes 2, which takes 24 steps down.
        const int last = std::min(first + 1, days.last().toInt());
        step("maxDisplay", "decrementButton", days.last().toInt() - last);
        tap("confirmButton");
        EXPECT_EQ(text("rangeSelector"), QString("%1-%2 ").arg(first).arg(last) + localized("sessions"));
        EXPECT_EQ(axisSpan(), text("rangeSelector")) << "narrowed";
        // Two sessions leave room for both labels, so none may be dropped; a single session is
        // named once.
        EXPECT_EQ(textOf(chartOf("enlargedChart").scene().xLabels),
                  first == last ? QString::number(first) : QString("%1 %2").arg(first).arg(last))
            << "both sessions named";
        // Leaves the sheet free for the next chart, as callers run this several times in one test.
        tap("closeIconGroup");
    }
};

TEST_F(ChartsJourney, EnlargesAChartAndPagesThroughItsDays)
{
    ChartSheet &sheet = showDayCharts();
    screenshot("charts-days");

    tap("indexChart");
    EXPECT_TRUE(isShown("selectionFrame"));
    EXPECT_EQ(text("header"), "INDEX");
    EXPECT_EQ(text("rangeSelector"), "1-26 sessions");
    // The empty record of day 0 is left out from the start, as the range leaves it out.
    EXPECT_EQ(chartOf("enlargedChart").scene().items.size(), 26);
    tapItem("enlargedChart", 12);
    screenshot("charts-index-enlarged");
    // The callout lies over other columns, and opens none of them.
    tap("chartCallout");
    EXPECT_FALSE(isShown("chartCallout"));

    tap("rangeSelector");
    step("minDisplay", "incrementButton", 4);
    screenshot("charts-range-picker");
    // Four steps up from 1 and sixteen down from 26 give 5 to 10, which is six sessions and so six
    // columns.
    step("maxDisplay", "decrementButton", 16);
    tap("confirmButton");
    EXPECT_FALSE(isShown("rangeCallout"));
    EXPECT_EQ(text("rangeSelector"), "5-10 sessions");
    EXPECT_EQ(chartOf("enlargedChart").scene().items.size(), 6);
    screenshot("charts-index-window");

    // Steps that are not confirmed are lost, and the tap that hides the picker still pages.
    tap("rangeSelector");
    step("minDisplay", "incrementButton", 1);
    // Paging moves by the width of the window: six sessions on from 5 to 10 are 11 to 16. Had the
    // unconfirmed step counted, the window would have been 6 to 10 and the next page would differ.
    tap("rangeNextButton");
    EXPECT_FALSE(isShown("rangeCallout"));
    EXPECT_EQ(text("rangeSelector"), "11-16 sessions");
    tap("rangeBackButton");
    EXPECT_EQ(text("rangeSelector"), "5-10 sessions");

    tap("closeIconGroup");
    EXPECT_FALSE(isShown("enlargedChart") || isShown("selectionFrame"));
    // All 27 records, day 0 among them, are still in the small chart: narrowing the enlarged one
    // must not touch its source.
    EXPECT_EQ(sheet.index.dataProvider().size(), 27);
}

TEST_F(ChartsJourney, EveryEnlargedChartsDayAxisSpansTheSessionsThatItsRangeNames)
{
    showDayCharts();
    expectTheAxisToSpanTheRange("indexChart");
    expectTheAxisToSpanTheRange("timeChart");
}

TEST_F(ChartsJourney, AnEnlargedBarChartNamesSessionsEnoughToReadOff)
{
    showDayCharts();
    for (const char *small : {"indexChart", "timeChart"}) {
        tap(small);
        narrowTo(1, 12);
        const QStringList twelve = barLabels().split(' ');
        const std::string read = std::string(small) + ": " + twelve.join(' ').toStdString();
        EXPECT_GE(twelve.size(), 3) << read;
        // Labels have to keep one distance, as in 1, 4, 7, 10. The loop begins with the third
        // label, so with fewer than three it reads nothing that is not there.
        for (qsizetype i = 2; i < twelve.size(); ++i)
            EXPECT_EQ(twelve[i].toInt() - twelve[i - 1].toInt(), twelve[1].toInt() - twelve[0].toInt()) << read;
        EXPECT_GE(twelve.first().toInt(), 1) << read;
        EXPECT_LE(twelve.last().toInt(), 12) << read;
        screenshot(QString("charts-%1-twelve").arg(small));

        // Goes on from the range of 1 to 12, with eight steps up and two down.
        narrowTo(9, 10);
        EXPECT_EQ(barLabels(), QString("9 10")) << small;
        screenshot(QString("charts-%1-two").arg(small));
        tap("closeIconGroup");
    }
}

TEST_F(ChartsJourney, AnEnlargedExercisesDayAxisSpansTheSessionsThatItsRangeNames)
{
    ChartSheet &sheet = showSheet("exercises");
    sheet.exercises.setDataProvider(ask(GET_GAMES_GRAPH_DATA, TRAINEE).value());
    settle();
    // Two tiles are enough here and have to exist.
    for (QQuickItem *tile : findAll("gameTile").first(2))
        expectTheAxisToSpanTheRange(tile);
}

TEST_F(ChartsJourney, OnlyAWholeTapBesideADialogClosesIt)
{
    ChartSheet &sheet = showDayCharts();
    const QPointF beside(-80, 0);
    // The mouse goes first, because the switch to touch holds for the rest of the test.
    for (const bool touch : {false, true}) {
        if (touch)
            useTouch();
        tap(touch ? "scoreChart" : "timeChart");
        tapItem("enlargedChart", touch ? 2 : 20);
        EXPECT_TRUE(isShown("chartCallout"));
        screenshot(touch ? "charts-scores-enlarged" : "charts-time-enlarged");

        // The first drag starts 80 pixels beside the dialog and ends inside it, the second starts
        // inside and ends beside it. Neither is a whole tap outside, so the dialog must stay open.
        drag("enlargedChart", -beside * 2, beside);
        drag("enlargedChart", beside * 2, -beside);
        settle();
        ASSERT_TRUE(isShown("enlargedChart"));

        QuickTest::tap("enlargedChart", beside);
        settle();
        // Closing must also take the selection off the small chart it was opened from.
        EXPECT_FALSE(isShown("enlargedChart") || sheet.time.selected() || sheet.scores.selected());
    }
}

TEST_F(ChartsJourney, AnExerciseTileOpensAfterAPauseInWhichNoOtherCan)
{
    ChartSheet &sheet = showSheet("exercises");
    const QList<GameGraphVO> exercises = ask(GET_GAMES_GRAPH_DATA, TRAINEE).value();
    sheet.exercises.setDataProvider(exercises);
    // Filling the tiles a second time has to replace the first set, so seven remain and not the
    // sum of both.
    sheet.exercises.setDataProvider(exercises.first(7));
    settle();
    const QList<QQuickItem *> tiles = findAll("gameTile");
    ASSERT_EQ(tiles.size(), 7);
    QList<qreal> separators;
    for (const QQuickItem *tile : tiles)
        separators.append(find("tileSeparator", tile->parentItem())->width());
    // The first three tiles have the full separator, the fourth a shorter one, and the last three
    // none.
    EXPECT_EQ(separators, QList<qreal>({216, 216, 216, 179, 0, 0, 0}));

    QuickTest::tap(tiles[1]);
    advance(200ms);
    // The second tap falls into the pause of the first. It must neither open a chart of its own
    // nor take the place of the first, so 500 ms after the first tap one chart is open, with the
    // first tile's name.
    QuickTest::tap(tiles[2]);
    EXPECT_FALSE(isShown("enlargedChart"));
    screenshot("charts-exercises");
    advance(300ms);
    EXPECT_EQ(findAll("enlargedChart").size(), 1);
    EXPECT_EQ(text("header"), exercises[1].gameName());
    tapItem("enlargedChart", 3);
    screenshot("charts-exercise-enlarged");

    tap("closeIconGroup");
    EXPECT_FALSE(isShown("selectionFrame"));
    tap(tiles[2]);
    advance(250ms);
    // Closes all popups 250 ms after the tap, close to the moment of opening. Nothing may be left
    // lying over the tiles afterwards.
    PopupFactory::instance()->hideAllPopups();
    settle();
    EXPECT_TRUE(isReachable(tiles[0]));
}

TEST_F(ChartsJourney, SelectsAnExerciseOfADayAndShowsItsTrials)
{
    ChartSheet &sheet = showSheet("session");
    SessionDosesVO data;
    // The braces work because `ask()` takes the type of the data from the event type alone.
    data.setSessionGraphData(ask(GET_BLOCK_GRAPH_DATA, {10, TRAINEE}).value());
    const QList<SessionsVO> &exercises = data.sessionGraphData();
    ASSERT_GT(exercises.size(), 4);
    sheet.day.setDataProvider(data.allTrials());
    sheet.day.setTitleX("TIME");
    sheet.day.setTitleY("LEVEL");
    sheet.list.setDataProvider(exercises);
    // Chart and list are connected in both directions, so a selection made in either one shows in
    // the other.
    QObject::connect(&sheet.day, &SessionChart::selectedItemChange, &sheet.list,
                     &GameGraphsListComponent::selectDoseGraph);
    QObject::connect(&sheet.list, &GameGraphsListComponent::selectedItemChange, &sheet.day, &SessionChart::selectBlock);
    // The overlay only signals that it wants to close; hiding it is up to the receiver.
    QObject::connect(&sheet.overlay, &DoseDetailedOverlay::close, &sheet, [&] { sheet.overlay.setVisible(false); });
    settle();
    screenshot("charts-session");
    const QList<QQuickItem *> tiles = findAll("doseTile");
    ASSERT_EQ(tiles.size(), exercises.size());
    // The list fills its last row up to four entries, so five exercises would make eight, while
    // only real ones are found as dose tiles.
    EXPECT_EQ(sheet.list.tiles().size() % 4, 0);

    tap(tiles[0]);
    tap(tiles[1]);
    // Setting the same exercises again must keep the selection of the second tile.
    sheet.list.setDataProvider(exercises);
    EXPECT_EQ(findAll("tileFrame"), QList{find("tileFrame", tiles[1])});
    EXPECT_EQ(sheet.day.selectedId(), exercises[1].gameid);
    screenshot("charts-session-selected");
    // A tap on the selected tile takes the selection back.
    tap(tiles[1]);
    EXPECT_FALSE(isShown("tileFrame"));

    EXPECT_FALSE(isReachable(tiles.last()));
    // The last item belongs to the last exercise, whose tile was out of reach just before.
    // Selecting it in the chart has to scroll the list to that tile.
    tapItem("dayChart", sheet.day.scene().items.size() - 1);
    EXPECT_EQ(sheet.day.selectedId(), exercises.last().gameid);
    EXPECT_EQ(findAll("tileFrame"), QList{find("tileFrame", tiles.last())});
    EXPECT_TRUE(isReachable(tiles.last()));

    sheet.overlay.initChart(exercises.last(), 2 * sheet.day.getColumnWidth());
    sheet.overlay.setVisible(true);
    // The tile is in view by now, so it is the overlay lying above it that keeps the tap away.
    EXPECT_FALSE(isReachable(tiles.last(), QPointF(100, 310)));
    tapItem("doseDetailedChart", 3);
    screenshot("charts-trial-detail");

    // All the day's trials do not fit: the chart scrolls, which closes the callout, and taps follow the scrolling.
    SessionsVO everything = exercises.first();
    everything.trials = data.allTrials();
    sheet.overlay.initChart(everything, 40);
    const DoseDetailedChart &detail = *sheet.overlay.chart();
    tapItem("doseDetailedChart", 0);
    drag("doseDetailedChart", {-300, 0}, QPointF(600, 100));
    settle();
    EXPECT_FALSE(isShown("chartCallout"));
    const qreal scrolled = detail.scrollPosition();
    // A drag of 300 may scroll a little less, since the first pixels go into recognizing it, so
    // only a lower bound is checked.
    ASSERT_GT(scrolled, 200);
    // Looks for an item more than 500 past the scrolled part, so its place on the screen differs
    // from its place in the scene.
    const auto inView =
        std::ranges::find_if(detail.scene().items, [&](const auto &item) { return item.x > scrolled + 500; });
    // The item's own index serves as its position in the scene, which holds only as long as this
    // chart leaves out no trial.
    tapItem("doseDetailedChart", inView->index);
    // The callout follows the scrolling: for an anchor at 900 with 280 scrolled away it stands at
    // 50 + 900 - 280 = 670.
    EXPECT_EQ(detail.callout().value().anchor.x(), 50 + inView->anchor.x() - scrolled);
    screenshot("charts-trial-detail-scrolled");
    sheet.overlay.initChart(everything, 40);
    // Filling the chart anew has to take it back to its start, even with the same trials.
    EXPECT_EQ(property(find("chartScroller", find("doseDetailedChart")), "contentX"), 0);

    tap("overlayCloseButton");
    EXPECT_FALSE(isShown("doseDetailedOverlay"));
}

TEST_F(ChartsJourney, AsksForASessionsGraphsAndTakesARefusalAsAFailure)
{
    showSheet("days");
    EXPECT_EQ(ask(GET_DATA_FOR_TIME_GRAPH, TRAINEE).value().first().treatmentDay, 1);
    EXPECT_FALSE(ask(GET_DOSE_FOR_SESSION_GRAPH_DATA, {TRAINEE, 3}).value().list().isEmpty());

    const SessionGraphResult session = ask(GET_SESSION_GRAPH_DATA, {TRAINEE, 3}).value();
    EXPECT_EQ(session.sessionCounter, 3);
    // The next request needs the order within the day from this answer, so the two cannot be
    // swapped.
    const int orderInDay = session.data.at(0)["orderInDay"].toInt();
    const DosesVO exercise = ask(GET_DOSE_GRAPH_DATA, {TRAINEE, 3, 77, orderInDay}).value();
    ASSERT_FALSE(exercise.doses.isEmpty());
    EXPECT_EQ(exercise.doses.last().id, 77);

    EXPECT_FALSE(ask(GET_GAMES_GRAPH_DATA, "nobody"));
}

} // namespace
