/*
 * Checks the values the detail views show, derived from raw training records: progress
 * percentages, day lists for the graphs, snapped weights, coach figures and the plan's grid. The
 * tests feed small hand-made records through the setters and read the derived values back. The day
 * lists depend on two inputs, the trained days and the length of the plan, and have to follow when
 * the plan alone is replaced.
 */
#include "charts/util/DayLists.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/vo/ZRT.h"
#include "support/ScopedTest.h"

namespace {

// One measurement with a single score, for the working memory game. With done set to false it
// stands for one that was not finished.
ZRTDataItemVO measurement(int day, double memoryScore, bool done = true)
{
    ZRTDataItemVO item;
    item.day = day;
    item.done = done;
    GameScoreVO &score = item.scores.emplace_back();
    score.gameId = ZRT::WORKING_MEMORY;
    score.score = memoryScore;
    return item;
}

class ViewDataTest : public ScopedTest
{
};

} // namespace

TEST_F(ViewDataTest, ScoresTheProgressIndicator)
{
    // The first two entries have no percentage and the third is set against the second: 24 to 30
    // gives 25%, 24 to 18 gives -25%. The unfinished measurement of day 15 gets no entry, yet the
    // top figure counts it: (40 - 24) / 24 is 67%. With the second measurement on day 5 instead of
    // day 2, the top figure starts from the first: 20 to 30 is 50%. A start of 0 cannot be divided
    // by and gives "-" at the top. A measurement without scores gives no entry.
    const struct
    {
        QList<ZRTDataItemVO> measurements;
        QStringList percents;
        const char *top;
    } cases[] = {
        {{}, {}, "-"},
        {{measurement(1, 20), measurement(2, 24), measurement(10, 30)}, {"", "", "25%"}, "25%"},
        {{measurement(1, 20), measurement(2, 24), measurement(10, 18), measurement(15, 40, false)},
         {"", "", "-25%"},
         "67%"},
        {{measurement(1, 20), measurement(5, 24), measurement(10, 30)}, {"", "", "25%"}, "50%"},
        {{measurement(1, 0), measurement(2, 0), measurement(10, 30)}, {"", "", "0%"}, "-"},
        {{ZRTDataItemVO(), measurement(2, 10), measurement(10, 11)}, {"", ""}, "10%"},
    };
    for (const auto &[measurements, percents, top] : cases) {
        ExtendedTrainingInfo info;
        info.setTrainingZRTRawData(measurements);
        QStringList actual;
        for (const GameScoreVO &score : info.zrtData(ZRT::WORKING_MEMORY))
            actual.append(score.scorePercent);
        EXPECT_EQ(actual, percents);
        EXPECT_EQ(info.formatedZRTTopImprovement(ZRT::WORKING_MEMORY), top);
        EXPECT_EQ(info.hasZRTData(), !percents.isEmpty());
        EXPECT_FALSE(info.showZRTAddUpGraph());
    }
}

TEST_F(ViewDataTest, TheDayListsRunOverThePlanAsTheRecordHasIt)
{
    const auto lastDay = [](const ValueList &days, const char *key) { return days.constLast()[key].toInt(); };
    const auto trained = [](int days) {
        ValueList index;
        ValueList time;
        for (int day = 1; day <= days; ++day) {
            index.append(Record{{"TrainingDay", day}, {"Index", 40}});
            time.append(Record{{"treatmentDay", day}, {"active", 20}, {"pause", 2}});
        }
        // The index rows go in as a list within a list, the time rows as a plain list.
        return std::pair{IndexGraphUtil::afterGetIndexGraph(ValueList{Value(index)}),
                         TimeGraphUtil::afterGetTimeGraph(time)};
    };
    // The lists end one day after the plan: 30 days end at 31. NaN, 0 and -5 count as no plan and
    // give 26, as a plan of 25 does. A plan of 1e12 days is cut to 1000, so the list ends at 1001
    // instead of exhausting memory.
    const struct
    {
        int trainedDays;
        double daysInPlan, longerPlan;
        int lastDay, lastDayOfLongerPlan;
    } cases[] = {
        {21, Ecma::NaN, 45, 26, 46}, {21, 25, 45, 26, 46}, {30, 30, 40, 31, 41},
        {10, 40, 40, 41, 41},        {0, 0, -5, 26, 26},   {3, 25, 1e12, 26, 1001},
    };
    for (const auto &[trainedDays, daysInPlan, longerPlan, lastShown, lastOfLonger] : cases) {
        ExtendedTrainingInfo info;
        const auto [index, time] = trained(trainedDays);
        info.setIndexGraphData(index);
        info.setTimeGraphData(time);
        TrainingListVO training;
        training.totalDaysInPlan = daysInPlan;
        info.setTrainingData(training);
        EXPECT_EQ(lastDay(info.indexGraphData(), "TrainingDay"), lastShown) << daysInPlan;
        EXPECT_EQ(lastDay(info.timeGraphData(), "treatmentDay"), lastShown) << daysInPlan;
        // Day n sits at index n, so one entry comes before the first training day. With nothing
        // trained that entry is read, and its Index is 0.
        EXPECT_EQ(info.indexGraphData().value(trainedDays)["Index"].toInt(), trainedDays > 0 ? 40 : 0);

        // Only the plan changes here. The graph data is not set again, so the lists must be
        // refitted from what the record already holds.
        training.totalDaysInPlan = longerPlan;
        info.replaceTrainingData(training);
        EXPECT_EQ(lastDay(info.indexGraphData(), "TrainingDay"), lastOfLonger) << longerPlan;
        EXPECT_EQ(lastDay(info.timeGraphData(), "treatmentDay"), lastOfLonger) << longerPlan;
    }
}

TEST_F(ViewDataTest, SnapsTheWeightToItsUnevenBands)
{
    // This is not rounding to the nearest five: 12.9 still falls to 10, 17 already rises to 20 and
    // 27 to 30. Weights beyond the last band stay at 30, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{2, 0},   {3, 5},    {12.9, 10}, {13, 15},      {17, 20},
                                            {27, 30}, {100, 30}, {-8, -10},  {Ecma::NaN, 0}};
    for (const auto &[weight, snapped] : cases)
        EXPECT_EQ(TrainingsController::snapWeight(weight), snapped) << weight;
}

TEST_F(ViewDataTest, DerivesTheCoachData)
{
    CoachDataVO data;
    QList<TimeGraphVO> days;
    // The average covers the last three days and is 0 until there are three: 10, 20 and 30 give
    // 20, then 20, 30 and 40 give 30, where all four days would give 25.
    for (const auto &[active, average] : {std::pair{10, 0}, {20, 0}, {30, 20}, {40, 30}}) {
        days.emplace_back().active = active;
        data.setTrainingDays(days);
        EXPECT_EQ(data.currentAverageTrainingTime(), average);
    }

    for (const auto &[status, text] :
         {std::pair{1, "rejected"}, {2, "canceled"}, {5, ""}, {7, "completed"}, {8, "completed"}}) {
        data.setTrainingStatus(status);
        EXPECT_EQ(data.newTrainingStatus(), text) << status;
    }

    // Two of the three records count as extended plans, and one as a plus plan. The first record
    // has no fields at all.
    data.setExtendedTrainings({Record{}, Record{{"planType", 2}}, Record{{"planType", 0}}});
    EXPECT_EQ(data.extendedPlans().size(), 2);
    EXPECT_EQ(data.extendedPlansPlus().size(), 1);
}

TEST_F(ViewDataTest, TurnsAPlanIntoColumnsAndRows)
{
    const auto task = [](int id, int value) { return Record{{"id", id}, {"value", value}}; };
    TrainingPlanVO plan;
    // The tasks of all days together make the columns, in order of id, so -1 comes before 125
    // though it first occurs on day 2. A day without tasks still gets its row.
    plan.setTrainingPlanData(ValueList{Record{{"day", 1}, {"tasks", ValueList{task(125, 3), task(126, 0)}}},
                                       Record{{"day", 2}, {"tasks", ValueList{task(-1, 1)}}}, Record{{"day", 3}}});
    ASSERT_EQ(plan.trainingPlanRows().size(), 3);

    QStringList cells;
    for (const MobileGridComponentColumn &column : plan.trainingPlanHeaders()) {
        const Value &first = plan.trainingPlanRows().first();
        // The icon function may be unset, as a column need not have icons, so it is tested before
        // the call. On day 1 the value 3 is ticked and 0 is not.
        const bool ticked = column.iconFunction && !column.iconFunction(first, column.dataField).isEmpty();
        cells.append(column.dataField + '=' + column.labelFunction(first, column.dataField) + (ticked ? "*" : ""));
    }
    EXPECT_EQ(cells, (QStringList{"day=1", "-1=", "125=3*", "126=0"}));
}
