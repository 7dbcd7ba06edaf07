/*
 * Offers the weights a coach can pick, writes them as signed percentages, and estimates and words
 * the daily training time that a pick leads to.
 */
#include "features/details/settings/TrainingWeight.h"

#include "base/reflections/Ecma.h"
#include "base/util/MathUtils.h"
#include "session/model/MainModel.h"

namespace TrainingWeight {

QList<int> steps()
{
    QList<int> weights;
    for (int percent = -30; percent <= 30; percent += 5)
        weights.append(percent);
    return weights;
}

QString label(int percent)
{
    const QString magnitude = QString::number(std::abs(percent)) + "%";
    if (percent == 0)
        return magnitude;
    // Uses the typographic minus U+2212, so -15 gives "−15%"; zero has returned above without a
    // sign.
    return (percent > 0 ? QString("+") : QString(QChar(0x2212))) + magnitude;
}

double estimate(double average, int current, int selected)
{
    // The difference in percentage points is taken of `average` itself: 40 minutes, going from -10
    // to 10, give 40 + 40 * 20 / 100 = 48.
    return average + average * (selected - current) / 100.0;
}

QString timeText(const QString &prefixKey, double minutes)
{
    return MainModel::localized(prefixKey) + " " + Ecma::toString(MathUtils::roundTo(minutes, 1)) + " "
           + MainModel::localized("WeightChangeTimeApproximationSufix");
}

} // namespace TrainingWeight
