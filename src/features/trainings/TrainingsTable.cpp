/*
 * Prepares trainings for the grid in three independent steps: choosing rows by status, describing
 * the columns, and turning each training into a record. Columns and records meet only through
 * field names, so a `dataField` here has to match a key written by `rowsOf`, unless the column has
 * a label function.
 */
#include "features/trainings/TrainingsTable.h"

#include "session/model/MainModel.h"

#include <algorithm>
#include <iterator>

namespace {

MobileGridComponentColumn column(const QString &key, const QString &dataField, double width, bool isNumeric = false)
{
    MobileGridComponentColumn column;
    column.headerText = MainModel::localized(key);
    column.dataField = dataField;
    column.actualWidth = width;
    column.isNumeric = isNumeric;
    return column;
}

} // namespace

// A training passes if one ticked box accepts it. An ongoing one that is extended needs the
// extended box, and an extended one that is completed needs the completed box. With no status box
// ticked nothing passes, and the show-all flag is not looked at.
QList<TrainingVO> TrainingsTable::filterTrainings(const QList<TrainingVO> &trainings, TrainingFilters filters)
{
    QList<TrainingVO> passed;
    std::ranges::copy_if(trainings, std::back_inserter(passed), [filters](const TrainingVO &row) {
        return (filters.get(TrainingFilters::ONGOING_TRAININGS) && row.ongoing && !row.extended)
               || (filters.get(TrainingFilters::COMPLETED_TRAININGS) && row.completed)
               || (filters.get(TrainingFilters::CANCELED_TRAININGS) && row.canceled)
               || (filters.get(TrainingFilters::EXTENDED_TRAININGS) && row.extended && !row.completed);
    });
    return passed;
}

QList<MobileGridComponentColumn> TrainingsTable::getHeaders()
{
    // Sorted by the number that its label begins with, so that 9/25 comes before 10/25.
    MobileGridComponentColumn trainedDays = column("trainedDays", "trainedDays", 84, true);
    // Records carry no `trainedDays` key; the text comes from `trainedDaysDisplay` instead.
    trainedDays.labelFunction = [](const Value &row, const QString &) { return row["trainedDaysDisplay"].toString(); };

    return {column("userID", "userName", 112),
            column("age", "age", 70, true),
            column("gender", "gender", 82),
            column("IndexImprovement", "indexImprovement", 80, true),
            trainedDays,
            column("product", "productName", 132),
            column("status", "trainingStatusDisplay", 100),
            column("coachTrainings", "coachName", 170)};
}

// Yields one record per training in the same order, so an index into the trainings is also an
// index into the rows. `TrainingsView` relies on this when it replaces a single row.
ValueList TrainingsTable::rowsOf(const QList<TrainingVO> &trainings)
{
    ValueList rows;
    rows.reserve(trainings.size());
    for (const TrainingVO &training : trainings) {
        rows.append(Record{{QStringLiteral("userName"), training.userName},
                           {QStringLiteral("age"), training.age},
                           {QStringLiteral("gender"), training.gender()},
                           {QStringLiteral("indexImprovement"), training.indexImprovement()},
                           {QStringLiteral("trainedDaysDisplay"), training.trainedDaysDisplay()},
                           {QStringLiteral("productName"), training.productName()},
                           {QStringLiteral("trainingStatusDisplay"), training.trainingStatusDisplay()},
                           {QStringLiteral("coachName"), training.coachName}});
    }
    return rows;
}
