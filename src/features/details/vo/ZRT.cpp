/*
 * Rates scores as percent gained over a baseline, either for each score of a series or as the best
 * gain over all measurements of a task. Missing scores travel as NaN, which `fmax` passes over and
 * `improvement` turns into 0.
 */
#include "features/details/vo/ZRT.h"

#include "base/util/CollectionUtils.h"

#include <algorithm>
#include <cmath>

namespace {

double improvement(double score, double baseline)
{
    // A score of 125 on a baseline of 100 gives 25, and 90 gives -10. A baseline of 0 or a missing
    // score gives no finite number and counts as no improvement.
    const double percent = Ecma::round(score / baseline * 100) - 100;
    return std::isfinite(percent) ? percent : 0;
}

double scoreOf(const ZRTDataItemVO *measurement, int task)
{
    const GameScoreVO *score =
        measurement ? CollectionUtils::getItemByProperty(measurement->scores, &GameScoreVO::gameId, task) : nullptr;
    return score ? score->score : Ecma::NaN;
}

} // namespace

QList<GameScoreVO> ZRT::calculatePercentScore(QList<GameScoreVO> series)
{
    double baseline = 0;
    for (qsizetype i = 0; i < series.size(); ++i) {
        GameScoreVO &score = series[i];
        // Scores 80, 100 and 125 set the baseline to 100 and give only the third a percentage,
        // "25%".
        if (i < 2) {
            baseline = std::fmax(baseline, score.score);
            score.percent = Ecma::NaN;
            score.scorePercent = "";
        } else {
            score.percent = improvement(score.score, baseline);
            score.scorePercent = Ecma::toString(score.percent) + '%';
        }
    }
    return series;
}

int ZRT::getTopImprovement(const QList<ZRTDataItemVO> &measurements, int task)
{
    if (measurements.isEmpty())
        return 0;
    const double first = scoreOf(&measurements.first(), task);
    // The second score is looked up by day 2, not by position. If it is missing, the first alone
    // is the baseline.
    const double second = scoreOf(CollectionUtils::getItemByProperty(measurements, &ZRTDataItemVO::day, 2), task);
    const double baseline = std::fmax(first, second);

    int top = 0;
    for (const ZRTDataItemVO &measurement : measurements)
        top = std::max(top, Ecma::toInt32(improvement(scoreOf(&measurement, task), baseline)));
    return top;
}
