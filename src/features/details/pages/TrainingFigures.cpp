/*
 * Turns a training's record into rows of a label and a value that QML can list. The small helpers
 * fix how a number or a missing value reads, and the public functions choose the rows and their
 * order. They build on each other: statistics includes improvements, which in turn starts from
 * zrtFigures. Nothing is stored, so each call reads the record and the language as they are then.
 */
#include "features/details/pages/TrainingFigures.h"

#include "features/details/vo/ExtendedTrainingInfo.h"
#include "features/details/vo/ZRT.h"
#include "session/model/MainModel.h"
#include "session/util/ProductHelper.h"

#include <cmath>

namespace {

// Only the label is translated and put in capitals; a value that needs translating must be
// translated by the caller, as the product is. The label is fixed once built, so the statistics
// page makes its list anew when the language changes.
QVariant row(const QString &key, const QString &value)
{
    return QVariantMap{{"key", MainModel::localized(key).toUpper()}, {"value", value}};
}

QString wholeNumber(double number)
{
    // Cuts the fraction off by the ECMAScript rules: 12.7 gives 12, -0.6 gives 0, and a value that
    // is not a number gives 0.
    return QString::number(Ecma::toInt32(number));
}

QString rounded(double number)
{
    // Rounds halves upwards as ECMAScript does: 12.5 gives 13 and -2.5 gives -2.
    return QString::number(Ecma::toInt32(Ecma::round(number)));
}

/// Before the first day a dash, as for the progress indicator.
QString trainedDaysText(const TrainingListVO &training)
{
    return training.trainedDaysCount().isEmpty() ? QString("-") : training.trainedDaysCount();
}

} // namespace

QVariantList TrainingFigures::indexFigures(const ExtendedTrainingInfo &info)
{
    const TrainingListVO &training = info.trainingData();
    // Rounded here but cut in statistics, so an index of 12.7 reads 13 in this list and 12 in that
    // one.
    return {row("startIndex", rounded(training.indexStart)), row("maxIndex", rounded(training.indexMax)),
            row("IndexImprovement", rounded(training.indexImprovement()))};
}

QVariantList TrainingFigures::traineeFigures(const ExtendedTrainingInfo &info)
{
    const TrainingListVO &training = info.trainingData();
    return {row("age", rounded(training.age)), row("ageAtTraining", rounded(training.ageAtTraining)),
            row("trainedDays", trainedDaysText(training))};
}

QVariantList TrainingFigures::zrtFigures(const ExtendedTrainingInfo &info)
{
    QVariantList rows;
    // The order of the tasks here is the order of the rows, and each needs a text whose key is
    // "Game" followed by its number.
    for (const int task : {ZRT::WORKING_MEMORY, ZRT::INSTRUCTIONS, ZRT::MATH})
        rows.append(row("Game" + QString::number(task), info.formatedZRTTopImprovement(task)));
    return rows;
}

QVariantList TrainingFigures::improvements(const ExtendedTrainingInfo &info)
{
    QVariantList rows = zrtFigures(info);
    // A value that is not a number means there is no count to show, and the row is left out
    // instead of reading "NaN".
    if (const double sessions = info.trainingData().daysUntilNextZrt; !std::isnan(sessions))
        rows.append(row("sessionsBeforeZRT", Ecma::toString(sessions)));
    return rows;
}

QVariantList TrainingFigures::statistics(const ExtendedTrainingInfo &info)
{
    // An incomplete record gives no rows at all, so callers may pass one without checking it
    // first.
    if (!info.allDataLoaded())
        return {};
    const TrainingListVO &training = info.trainingData();
    const QString edition = ProductHelper::getProductTypeByProgramVersion(training.product).display;
    // The list has 13 rows, or 14 when the improvements include the sessions still to go, so a row
    // after them cannot be found by a fixed index.
    return QVariantList{row("USERNAME", training.userName),
                        row("ageAtTraining", Ecma::toString(training.ageAtTraining)),
                        row("startIndex", wholeNumber(training.indexStart)),
                        row("maxIndex", wholeNumber(training.indexMax)),
                        row("IndexImprovement", wholeNumber(training.indexImprovement())),
                        row("trainedDays", trainedDaysText(training))}
           + improvements(info)
           + QVariantList{row("min/sessions", training.formatedSessionLength()),
                          row("days/week", training.formatedSessionsPerWeek()),
                          row("product", MainModel::localized(edition)),
                          row("status", training.trainingStatusDisplay())};
}
