/*
 * Feeds server answers, as JSON text or hand-built values, to the code that turns them into chart
 * data, and checks the completed day lists, rounded minutes, grouped exercises, merged trials and
 * dose marks. Many answers contain nulls, bad times or rows out of order, since one bad entry must
 * not cost the rest. The helpers build such answers and reduce the results to plain day numbers.
 */
#include "base/reflections/Json.h"
#include "charts/business/GraphAnswers.h"
#include "charts/util/DayLists.h"
#include "charts/vo/SessionDosesVO.h"
#include "support/ScopedTest.h"

namespace {

class GraphDataTest : public ScopedTest
{
};

ValueList rowsFor(const char *key, const QList<int> &days)
{
    ValueList rows;
    for (const int day : days)
        rows.append(Record{{key, day}});
    return rows;
}

// Both ends are included; a first day after the last gives an empty list.
QList<int> span(int first, int last)
{
    QList<int> days;
    while (first <= last)
        days.append(first++);
    return days;
}

QList<int> daysOf(const ValueList &rows, const char *key)
{
    QList<int> days;
    for (const Value &row : rows)
        days.append(row[key].toInt());
    return days;
}

Value block(int gameId, const QStringList &times)
{
    // Each block starts with a null trial, which merging has to skip.
    ValueList trials{nullptr};
    for (const QString &time : times)
        trials.append(Record{{"dateTimeString", "2017-03-05T" + time}, {"trialLevel", 3}});
    return Record{{"gameid", gameId}, {"trials", trials}};
}

TEST_F(GraphDataTest, DayListsAreCompleted)
{
    // Both lists gain day 0 and run on past the last day sent until they hold at least 27 rows,
    // but gaps between sent days stay: 1, 2, 5 becomes 0 to 2 and 5 to 28, 3 + 24 rows. Only the
    // index list also fills the days before the first one sent, so 3 to 10 gives 0 to 26 there but
    // 0 and 3 to 28 for time. Even 30 sent days get one more, day 31.
    const struct
    {
        QList<int> sent, index, time;
    } cases[] = {{{}, span(0, 26), span(0, 26)},
                 {span(3, 10), span(0, 26), span(0, 0) + span(3, 28)},
                 {span(1, 30), span(0, 31), span(0, 31)},
                 {{1, 2, 5}, span(0, 2) + span(5, 28), span(0, 2) + span(5, 28)}};
    for (const auto &[sent, index, time] : cases) {
        // The index answer has its rows one list deeper than the time answer, here with a null row
        // at the end.
        const ValueList indexAnswer{Value(rowsFor("TrainingDay", sent) << nullptr)};
        EXPECT_EQ(daysOf(IndexGraphUtil::afterGetIndexGraph(indexAnswer), "TrainingDay"), index);
        EXPECT_EQ(daysOf(TimeGraphUtil::afterGetTimeGraph(rowsFor("treatmentDay", sent)), "treatmentDay"), time);
    }

    // Filling up to such a day would take two billion rows; the answer has to count as empty
    // instead.
    const Value wildDay = ValueList{Value(rowsFor("TrainingDay", {2'000'000'000}))};
    for (const Value &odd : {Value(nullptr), Value(ValueList{"text"}), wildDay})
        EXPECT_EQ(IndexGraphUtil::afterGetIndexGraph(odd).size(), 27);
}

TEST_F(GraphDataTest, MinutesAreRoundedAndThePauseIsCapped)
{
    // Small times keep their fraction, while 12.5 and 3.5 become 13 and 4. An active time of 100
    // cuts the pause from 15 to 10, and one of 120 leaves none of it.
    const struct
    {
        double active, pause, shownActive, shownPause;
    } cases[] = {{0.4, 2.6, 0.4, 2.6}, {12.5, 3.5, 13, 4}, {100, 15, 100, 10}, {120, 5, 120, 0}};
    for (const auto &[active, pause, shownActive, shownPause] : cases) {
        const Value sent = Record{{"treatmentDay", 1}, {"active", active}, {"pause", pause}};
        // Row 0 is the added day 0, so the day sent stands at 1.
        const Value day = TimeGraphUtil::afterGetTimeGraph(ValueList{sent}).at(1);
        EXPECT_EQ(day["active"].toNumber(), shownActive);
        EXPECT_EQ(day["pause"].toNumber(), shownPause);
    }
}

TEST_F(GraphDataTest, ExercisesStandInOrderOfFirstAppearance)
{
    // 17 comes first although 14 is smaller, and its second row joins the group already begun.
    const QList<GameGraphVO> exercises = GraphAnswers::groupExercises(*Json::parse(
        R"([{"gameID": 17, "treatmentDay": 1}, null, {"gameID": 14, "treatmentDay": 1},
            {"gameID": 17, "treatmentDay": 2}])"));

    ASSERT_EQ(exercises.size(), 2);
    EXPECT_EQ(exercises[0].id, 17);
    ASSERT_EQ(exercises[0].doses.size(), 2);
    EXPECT_EQ(exercises[0].doses[1].treatmentDay, 2);
    EXPECT_TRUE(GraphAnswers::groupExercises(nullptr).isEmpty());
}

TEST_F(GraphDataTest, ADaysBlocksAreMergedThenColouredAndNumbered)
{
    // Both blocks of 14 become one exercise with three trials: "noon" is no time, and the repeated
    // 10:05 counts once. Exercise 3 has no trials but is kept, so 14, 3 and 20 to 32 make fifteen.
    ValueList answer{block(14, {"10:00:00", "noon", "10:05:00"}), nullptr, Record{{"gameid", 3}},
                     block(14, {"10:05:00", "10:10:00"})};
    for (int gameId = 20; gameId < 33; ++gameId)
        answer.append(block(gameId, {"11:00:00"}));

    SessionDosesVO day;
    int changes = 0;
    QObject::connect(&day, &ViewVO::change, [&] { ++changes; });
    day.setSessionGraphData(GraphAnswers::mergeBlocks(answer));
    // Handing back the data already held must not announce a change.
    day.setSessionGraphData(day.sessionGraphData());

    EXPECT_EQ(changes, 1);
    const QList<SessionsVO> &exercises = day.sessionGraphData();
    ASSERT_EQ(exercises.size(), 15);
    ASSERT_EQ(exercises[0].trials.size(), 3);
    const SessionVO &last = exercises[0].trials[2];
    EXPECT_EQ(last.dateTime, QDateTime({2017, 3, 5}, {10, 10}));
    EXPECT_EQ(last.orderInDose, 3);
    EXPECT_EQ(last.gameId, 14);
    EXPECT_TRUE(exercises[1].trials.isEmpty());
    EXPECT_EQ(exercises[1].color, 0x564C93U);
    EXPECT_EQ(day.allTrials().last().color, 0x84597CU);
}

TEST_F(GraphDataTest, AFailedDoseIsYellowUnlessItCostALevel)
{
    // In dose order the levels are 4, 4, 4, 3 and all but the first dose failed. Dose 2 is yellow
    // because the level stays at 4 after it, dose 3 is not because the level then falls to 3, and
    // dose 4 is because nothing follows.
    DosesVO exercise = GraphAnswers::readDoses(
        *Json::parse(
            R"([{"orderInDose": 4, "trialLevel": 3, "resultCodeId": 2}, {"orderInDose": 1, "trialLevel": 4, "resultCodeId": 1},
            {"orderInDose": 2, "trialLevel": 4, "resultCodeId": 2}, {"orderInDose": 3, "trialLevel": 4, "resultCodeId": 2}])"),
        {.gameId = 14});
    // Takes a copy because prepare() changes the doses, and the same exercise is prepared again
    // below.
    const auto yellow = [](DosesVO doses) {
        doses.prepare();
        QString marks;
        for (const DoseVO &dose : std::as_const(doses.doses))
            marks += dose.isYellow ? 'y' : '-';
        return marks;
    };

    EXPECT_EQ(yellow(exercise), "-y-y");
    exercise.isZRT = true;
    EXPECT_EQ(yellow(exercise), "----");
}

} // namespace
