/*
 * Checks what training rows and list headers derive from the fields they are sent. Both are built
 * from plain records, so a test covers the reading of a field together with the text or number
 * made from it, including absent and null fields. The filter test stands apart: it works on bits
 * and needs no fixture.
 */
#include "session/vo/TrainingFilters.h"
#include "session/vo/TrainingListVO.h"
#include "session/vo/TrainingVO.h"
#include "support/ScopedTest.h"

using TrainingRecordsTest = ScopedTest;

namespace {

TrainingVO row(const Record &record)
{
    return *BaseVO::create<TrainingVO>(record);
}

TrainingListVO header(const Record &record)
{
    return *BaseVO::create<TrainingListVO>(record);
}

} // namespace

TEST_F(TrainingRecordsTest, TheTrainingsUserNameWinsOverThePlainOne)
{
    EXPECT_EQ(row({{"username", "a"}, {"trainingUsername", "b"}}).userName, "b");
    EXPECT_EQ(row({{"username", "a"}}).userName, "a");
    EXPECT_TRUE(row({}).userName.isNull());
}

TEST_F(TrainingRecordsTest, ARowWorksOutItsImprovementWhileAHeaderIsToldIt)
{
    // A row ignores indexImprov and takes maxindex minus startindex, never below zero: 7 - 10
    // gives 0 and 16 - 10 gives 6. A header takes the number it was sent, with the same floor.
    EXPECT_EQ(row({{"indexImprov", 5}, {"startindex", 10}, {"maxindex", 7}}).indexImprovement(), 0);
    EXPECT_EQ(row({{"indexImprov", 5}, {"startindex", 10}, {"maxindex", 16}}).indexImprovement(), 6);
    EXPECT_EQ(row({}).indexImprovement(), 0);
    EXPECT_EQ(header({{"indexImprov", -2}}).indexImprovement(), 0);
    EXPECT_EQ(header({{"indexImprov", 4}}).indexImprovement(), 4);
}

TEST_F(TrainingRecordsTest, CodesAndNumbersBecomeTextsForDisplay)
{
    // Some numbers share a text, such as 4 and 8. Fractions and NaN must match nothing: 1.5 is not
    // rounded to a neighbouring status.
    const QList<std::pair<double, QString>> statuses{
        {0, "canceled"},  {3, "ongoing"},  {4, "completed"}, {5, "unknown"}, {6, "not_found"}, {7, "extended"},
        {8, "completed"}, {9, "extended"}, {10, ""},         {-1, ""},       {1.5, ""},        {Ecma::NaN, ""}};
    for (const auto &[status, key] : statuses)
        EXPECT_EQ(row({{"trainingstatus", status}}).trainingStatusDisplay(), key) << status;

    EXPECT_EQ(row({{"gender", "M"}}).gender(), "maleShort");
    // A letter other than M, here x, reads as female; null gives no text.
    EXPECT_EQ(row({{"gender", "x"}}).gender(), "femaleShort");
    EXPECT_EQ(row({{"gender", nullptr}}).gender(), "");
    EXPECT_EQ(row({{"sessionlength", 45}}).formatedSessionLength(), "45");
    EXPECT_EQ(row({{"sessionlength", 45}}).formatedSessionsPerWeek(), "-");
    EXPECT_EQ(row({{"traineddays", 12}, {"daysinplan", 25}}).trainedDaysDisplay(), "12/25");
}

TEST_F(TrainingRecordsTest, AHeaderKeepsTheDaysTrainedApartFromTheDayReached)
{
    // The names cross over. The field trainedDaysCount feeds trainedDaysDisplay() and, by the part
    // before the slash, trainedDays(), while the method trainedDaysCount() joins currentDay and
    // totalDaysInPlan into "8/25". Day 0 gives an empty text.
    const TrainingListVO training = header({{"trainedDaysCount", "7/25"}, {"currentDay", 8}, {"totalDaysInPlan", 25}});
    EXPECT_EQ(training.trainedDaysDisplay(), "7/25");
    EXPECT_EQ(training.trainedDays(), 7);
    EXPECT_EQ(training.trainedDaysCount(), "8/25");
    EXPECT_EQ(header({{"currentDay", 0}, {"totalDaysInPlan", 25}}).trainedDaysCount(), "");
    EXPECT_EQ(header({{"trainedDaysCount", nullptr}}).trainedDays(), 0);
}

TEST(TrainingFiltersTest, SeveralBitsCountOnlyTogether)
{
    TrainingFilters filters;
    EXPECT_FALSE(filters.get(TrainingFilters::ONGOING_TRAININGS | TrainingFilters::COMPLETED_TRAININGS));
    filters.set(TrainingFilters::COMPLETED_TRAININGS, true);
    EXPECT_TRUE(filters.get(TrainingFilters::ONGOING_TRAININGS | TrainingFilters::COMPLETED_TRAININGS));
    // Clearing takes a mask of several bits and leaves the completed bit, 2, untouched.
    filters.set(TrainingFilters::ONGOING_TRAININGS | TrainingFilters::ALL_TRAININGS, false);
    EXPECT_EQ(filters.filter(), 2);
}
