/*
 * Walks through the statistics, the exercises and the session days of a training by taps and
 * drags, some of them by touch, and checks which item reacts to each gesture. The tests sign in,
 * open a training and then read the scroll positions, the page index and the state of the views.
 * For the session days they also look at the last request for a day's data. Scripted calendars and
 * trials are set before the step that loads them.
 */
#include "journeys/details/DetailsFixture.h"

#include "features/details/pages/TrainingExtendedFirstView.h"
#include "features/details/pages/TrainingExtendedThirdView.h"

class PagesJourney : public DetailsFixture
{
protected:
    // The caller names the type of the view. The result is null if the page holds another type.
    template <typename View>
    View *viewOf(const char *skin) const
    {
        return property(skin, "view").value<View *>();
    }

    // The values come in the order of the rows, without their titles, so tests address them by
    // position: 0 is the name, and 5 is the trained days such as "21/25".
    QStringList figures() const
    {
        QStringList values;
        for (const QVariant &row : property("infoDatagroup", "rows").toList())
            values.append(row.toMap()["value"].toString());
        return values;
    }

    // Limited to the statistics page, since other pages have an item of the same name.
    double scrolled() const { return find("contentScroller", find("statisticsPage"))->property("contentY").toDouble(); }
    // Finds dates only in the month that the second calendar shows.
    QQuickItem *dayCell(const QString &isoDate) const { return find("day" + isoDate, find("nextMonthCalendar")); }
    // Takes the last recorded call, so at least one day must have been requested before.
    int requestedDay() const { return standIn.calls("get_block_graph_data").last().args.at(0).toInt(); }

    /// The day before's exercise with fifty trials, a chart much wider than its room, opened in its overlay.
    QQuickItem *openLongTrialChart()
    {
        ValueList trials;
        // The minutes 10 to 59 give fifty trials, one a minute. Starting at 10 keeps each minute
        // at two digits, as the time format needs.
        for (int minute = 10; minute < 60; ++minute)
            trials.append(Record{{"dateTimeString", QString("2026-01-12T09:%1:00").arg(minute)}, {"trialLevel", 4}});
        // Has to come before the tap on the previous day, which sends the request that this
        // answers.
        standIn.script("get_block_graph_data", {.value = ValueList{Record{{"gameid", 14}, {"trials", trials}}}});
        tap("previousDayButton");
        tap("doseTile");
        return find("chartScroller", find("doseDetailedChart"));
    }
};

TEST_F(PagesJourney, ATraineeReadsTheirStatistics)
{
    useTouch();
    signIn("trainee");
    open("trainee");
    screenshot("details-statistics");
    ASSERT_EQ(figures().size(), 14);
    EXPECT_EQ(figures().at(0), "trainee");
    EXPECT_EQ(figures().at(5), "21/25");

    const auto *view = viewOf<TrainingExtendedFirstView>("statisticsPage");
    const auto month = [this](const char *calendar) { return text(find("monthLabel", find(calendar))); };
    const QString earlier = month("calendar");
    tap(find("previousMonthButton", find("calendar")));
    // The calendars show neighbouring months. One step back moves the month of the first into the
    // second, and one step forward brings it back.
    EXPECT_EQ(month("nextMonthCalendar"), earlier);
    tap(find("nextMonthButton", find("nextMonthCalendar")));
    EXPECT_EQ(month("calendar"), earlier);

    tap("timeGraph");
    EXPECT_TRUE(isShown("enlargedChart"));
    screenshot("details-enlarged");
    tap("closeIconGroup");
    EXPECT_FALSE(isShown("selectionFrame"));

    // Each gesture moves its own thing alone.
    drag("timeGraph", {0, -400});
    settle();
    EXPECT_GT(scrolled(), 200);
    EXPECT_EQ(page(), 0);
    screenshot("details-statistics-progress");
    EXPECT_EQ(readHelp("details-statistics"), 5);

    tap("helpButton");
    EXPECT_TRUE(isShown("helpTextGround") || !bounds("helpTextBlock").intersects(bounds("infoDatagroup")))
        << "the text on the key figures lies clear of them, or on a ground of its own";
    press(Qt::Key_Right);
    settle();
    EXPECT_TRUE(isShown("helpTextGround")) << "the calendar's text has no clear place and a ground of its own";
    tap("helpButton");
    // Starts on the same chart as the vertical drag above. This time the page must turn, while the
    // panel stays extended.
    drag("timeGraph", {-400, 0});
    settle();
    ASSERT_EQ(page(), 1);
    EXPECT_EQ(panel()->state(), EXTENDED);
    EXPECT_FALSE(view->isShown());
    waitUntil([this] { return isShown("gameTile") && !isBlocked(); });
    screenshot("details-exercises");
    expectChartsWithinTheMargins("exercisesPage");
    EXPECT_EQ(readHelp("details-exercises"), 1);
    tap(findAll("gameTile").first());
    tap("closeIconGroup");
    // The exercise that joined on the latest day, trained once.
    drag("contentScroller", {0, -600});
    settle();
    screenshot("details-exercises-lower");
    tap(findAll("gameTile").last());
    screenshot("details-exercise-once");
    tap("closeIconGroup");

    drag("swipeButton", {900, 0});
    settle();
    EXPECT_FALSE(isShown("gameTile"));
}

TEST_F(PagesJourney, ACoachWalksThroughTheSessionDays)
{
    signIn("coach");
    open("trainee");
    // The last calendar entry is the latest session, so its day is 21 and there is no next day to
    // go to.
    tap(dayCell(info()->trainingCalendarData().last().startTime().date().toString(Qt::ISODate)));
    waitUntil([this] { return isShown("doseTile") && !isBlocked(); });
    ASSERT_EQ(page(), 2);
    EXPECT_EQ(text("treatmentDayButton"), "21");
    EXPECT_FALSE(isShown("nextDayButton"));
    tap("previousDayButton");
    EXPECT_EQ(requestedDay(), 20);
    EXPECT_EQ(text("treatmentDayButton"), "20");
    screenshot("details-session-day");
    EXPECT_FALSE(isShown("noTrialsLabel"));
    EXPECT_EQ(readHelp("details-session-day"), 3);

    auto *view = viewOf<TrainingExtendedThirdView>("sessionDayPage");
    // Read after the step to day 20, so that the list belongs to the tiles on screen. The tile at
    // index 1 has to select the exercise at index 1.
    const QList<SessionsVO> exercises = TrainingModel::instance()->sessionDosesDataVO()->sessionGraphData();
    tap(findAll("doseTile").at(1));
    EXPECT_TRUE(isShown("doseDetailedOverlay"));
    EXPECT_EQ(view->detailedTimeGraphComponent()->selectedId(), exercises.at(1).gameid);
    screenshot("details-session-trials");
    EXPECT_TRUE(keepsDialogPadding(find("doseDetailedOverlay"), find("doseDetailedPanel")));
    turnTo(0);
    turnTo(2);
    // Turning away and back closes the overlay, so the page does not return with an old selection.
    EXPECT_FALSE(isShown("doseDetailedOverlay"));

    const SessionChart *timeline = view->detailedTimeGraphComponent();
    // The hit area is given in the chart's scene, while a tap needs a point of the item, hence the
    // mapping.
    tap("detailedTimeGraphComponent", timeline->mapFromScene(timeline->scene().items.first().hitArea.center()));
    EXPECT_EQ(findAll("tileFrame").size(), 1);
    tap("overlayCloseButton");
    EXPECT_FALSE(isShown("tileFrame"));
    // An id of 0 means that no exercise is selected.
    EXPECT_EQ(timeline->selectedId(), 0);

    tap("treatmentDayButton");
    screenshot("details-day-chooser");
    tap("chooserDay1");
    EXPECT_FALSE(view->isChooserOpen());
    EXPECT_EQ(requestedDay(), 1);
    EXPECT_FALSE(isShown("previousDayButton"));
}

TEST_F(PagesJourney, TheTimelineAndTheTrialListKeepTheirOwnSwipes)
{
    useTouch();
    signIn("coach");
    open("trainee");
    turnTo(2);
    drag("doseGraphs", {0, -150});
    settle();
    EXPECT_GT(property("doseGraphs", "contentY").toDouble(), 0);

    QQuickItem *timeline = openLongTrialChart();
    drag(timeline, {-250, 0});
    settle();
    const double scrolledTo = timeline->property("contentX").toDouble();
    EXPECT_GT(scrolledTo, 100);
    drag(timeline, {100, 0});
    settle();
    // Dragging back has to lower the position again. Since the page stays at 2, neither swipe
    // reached the pages underneath.
    EXPECT_LT(timeline->property("contentX").toDouble(), scrolledTo);
    EXPECT_EQ(page(), 2);

    tap("overlayCloseButton");
    // With the overlay closed, a sideways swipe over the list turns the page.
    drag("doseGraphs", {400, 0});
    settle();
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(panel()->state(), EXTENDED);
}

TEST_F(PagesJourney, TheTrialChartKeepsItsSwipesAtBothEndsOfItsRange)
{
    useTouch();
    signIn("coach");
    open("trainee");
    turnTo(2);
    QQuickItem *chart = openLongTrialChart();
    // The furthest position that the chart can scroll to. The assertion after it makes sure that
    // there is a real range to swipe through.
    const double end = chart->property("contentWidth").toDouble() - chart->width();
    ASSERT_GT(end, 250);

    // From the start further back, then to the end and on beyond it, then back past the start.
    const struct
    {
        double distance;
        double restsAt;
    } swipes[] = {{300, 0}, {-500, end}, {-300, end}, {500, 0}};
    for (const auto &[distance, restsAt] : swipes) {
        // Starts 10 units from the edge that the swipe moves away from, which leaves the most room
        // on the chart for the distance.
        drag(chart, {distance, 0}, QPointF(distance > 0 ? 10 : chart->width() - 10, chart->height() / 2));
        settle();
        EXPECT_EQ(chart->property("contentX").toDouble(), restsAt) << distance;
        EXPECT_EQ(page(), 2) << distance;
        EXPECT_TRUE(isShown("doseDetailedOverlay")) << distance;
    }
}

TEST_F(PagesJourney, ADateWithTwoTreatmentDaysOffersBoth)
{
    const auto mark = [](const char *start, int day) {
        return Record{{"startTimeISOString", start}, {"treatmentDay", day}};
    };
    signIn("coach");
    // Two sessions on one date, days 7 and 8, so that a tap on the date alone cannot tell which
    // one is meant.
    standIn.script("get_calendar_data",
                   {.value = ValueList{mark("2026-01-12T09:00:00", 7), mark("2026-01-12T17:00:00", 8)}});
    open("trainee");
    // With December in the first calendar, January is in the second, where dayCell() looks.
    EXPECT_EQ(text(find("monthLabel", find("calendar"))), "DECEMBER 2025");
    tap(dayCell("2026-01-12"));
    screenshot("details-day-callout");
    EXPECT_TRUE(isShown("calloutDay8"));
    tap("calloutDay7");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(requestedDay(), 7);

    waitUntil([] { return !isBlocked(); });
    tap("treatmentDayButton");
    ASSERT_EQ(findAll("chooserDay0").size(), 5);
    // A cell for day 0 picks nothing: the chooser stays open, with day 8 still on offer.
    tap("chooserDay0");
    EXPECT_TRUE(isShown("chooserDay8"));
}

TEST_F(PagesJourney, ATrainingThatHasNotStartedLooksIntended)
{
    signIn("coach");
    open("newtrainee", SIMPLE);
    EXPECT_EQ(findAll("noSessionsState", find("simpleIndexGraph")).size(), 1);
    screenshot("details-empty-simple");
    tap("trainingSimpleView");
    screenshot("details-empty-statistics");
    EXPECT_EQ(findAll("noSessionsState").size(), 2) << "over the index and the time charts";
    const QVariantList figures = property("infoDatagroup", "rows").toList();
    // The row is sought by its localized title in capitals, not by position. The check against the
    // end has to come before the iterator is used.
    const auto days = std::ranges::find_if(
        figures, [](const QVariant &row) { return row.toMap().value("key") == localized("trainedDays").toUpper(); });
    ASSERT_NE(days, figures.end());
    EXPECT_EQ(days->toMap().value("value"), "-");
    EXPECT_TRUE(isShown("noZRTLabel"));
    EXPECT_FALSE(isShown("memoryZRTGraph"));
    turnTo(1);
    EXPECT_TRUE(isShown("noGamesLabel"));
    EXPECT_EQ(text("noGamesLabel"), localized("NoGameGraphs"));
    EXPECT_EQ(findAll("emptyStateIcon", find("noGamesLabel")).size(), 1) << "it says so as the other empty pages do";
    screenshot("details-empty-exercises");
    turnTo(2);
    screenshot("details-empty-session-day");
    EXPECT_EQ(text("noTrialsLabel"), localized("NoGameGraphs"));
    EXPECT_FALSE(isShown("treatmentDayButton"));
    // Without a session there is no day to ask for, so the page must not send a request at all.
    EXPECT_TRUE(standIn.calls("get_block_graph_data").isEmpty());
}
