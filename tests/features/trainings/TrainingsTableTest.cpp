/*
 * Checks which trainings each status filter lets through, with rows whose user name spells out the
 * flags they carry.
 */
#include "features/trainings/TrainingsTable.h"

#include "support/ScopedTest.h"

TEST(TrainingsTable, EachStatusBoxPassesItsOwnRows)
{
    QList<TrainingVO> trainings;
    // The letters set the flags and also serve as the name, so a failed comparison shows which
    // rows came through.
    for (const QString flags : {"", "o", "oe", "c", "ce", "x"}) {
        TrainingVO &training = trainings.emplace_back();
        training.userName = flags;
        training.ongoing = flags.contains('o');
        training.extended = flags.contains('e');
        training.completed = flags.contains('c');
        training.canceled = flags.contains('x');
    }

    // An extended training leaves the ongoing box: "oe" passes only as extended. Completion
    // outweighs extension, so "ce" passes as completed and not as extended. The lists are compared
    // in order, so filtering must keep the order of the rows.
    const std::pair<int, QStringList> cases[] = {{TrainingFilters::ALL_TRAININGS, {}},
                                                 {TrainingFilters::ONGOING_TRAININGS, {"o"}},
                                                 {TrainingFilters::COMPLETED_TRAININGS, {"c", "ce"}},
                                                 {TrainingFilters::EXTENDED_TRAININGS, {"oe"}},
                                                 {TrainingFilters::CANCELED_TRAININGS, {"x"}},
                                                 {31, {"o", "oe", "c", "ce", "x"}}};
    for (const auto &[filter, expected] : cases) {
        QStringList passed;
        for (const TrainingVO &training : TrainingsTable::filterTrainings(trainings, TrainingFilters(filter)))
            passed.append(training.userName);
        EXPECT_EQ(passed, expected) << filter;
    }
}
