/*
 * Collects a training's record, calendar, measurements and day lists, each setter storing its part
 * before counting it. Measurements are also split by task into percent series when they arrive,
 * while the day lists are kept as given and fitted to the plan's length on each read. A replaced
 * training record therefore shows in the charts without the lists being set again.
 */
#include "features/details/vo/ExtendedTrainingInfo.h"

#include "charts/util/DayLists.h"
#include "features/details/vo/ZRT.h"

namespace {

// Keeps the order of the measurements, on which the percentages rest, since the first two scores
// of a series form its baseline. Each score is a copy that takes over the day of its measurement.
QList<GameScoreVO> completedScores(const QList<ZRTDataItemVO> &measurements, int task)
{
    QList<GameScoreVO> series;
    for (const ZRTDataItemVO &measurement : measurements) {
        for (GameScoreVO score : measurement.scores) {
            score.day = measurement.day;
            if (measurement.done && score.gameId == task)
                series.append(score);
        }
    }
    return series;
}

} // namespace

ExtendedTrainingInfo::ExtendedTrainingInfo(QObject *parent)
    : CountingViewVO(ALL_DATA_ELEMENTS_NUM, parent)
{
}

void ExtendedTrainingInfo::setTrainingData(const TrainingListVO &training)
{
    m_parts.trainingData = training;
    countPart();
}

void ExtendedTrainingInfo::replaceTrainingData(const TrainingListVO &training)
{
    // The part was counted when the record first arrived, so a newer one only signals.
    m_parts.trainingData = training;
    emit trainingDataReplaced();
}

void ExtendedTrainingInfo::setTrainingCalendarData(const QList<CalendarSessionVO> &sessions)
{
    m_parts.calendar = sessions;
    countPart();
}

void ExtendedTrainingInfo::setTrainingZRTRawData(const QList<ZRTDataItemVO> &measurements)
{
    m_parts.measurements = measurements;
    m_parts.series.clear();
    for (const int task : {ZRT::INSTRUCTIONS, ZRT::WORKING_MEMORY, ZRT::MATH}) {
        // A task without completed scores gets no entry. `hasZRTData` and `showZRTAddUpGraph` rely
        // on this, as they only ask whether an entry exists.
        if (const QList<GameScoreVO> series = completedScores(measurements, task); !series.isEmpty())
            m_parts.series.insert(task, ZRT::calculatePercentScore(series));
    }
    countPart();
}

ValueList ExtendedTrainingInfo::indexGraphData() const
{
    return IndexGraphUtil::throughPlan(m_parts.indexGraph, m_parts.trainingData.totalDaysInPlan);
}

ValueList ExtendedTrainingInfo::timeGraphData() const
{
    return TimeGraphUtil::throughPlan(m_parts.timeGraph, m_parts.trainingData.totalDaysInPlan);
}

void ExtendedTrainingInfo::setIndexGraphData(const ValueList &days)
{
    m_parts.indexGraph = days;
    countPart();
}

void ExtendedTrainingInfo::setTimeGraphData(const ValueList &days)
{
    m_parts.timeGraph = days;
    countPart();
}

bool ExtendedTrainingInfo::hasZRTData() const
{
    return !m_parts.series.isEmpty();
}

bool ExtendedTrainingInfo::showZRTAddUpGraph() const
{
    return m_parts.series.contains(ZRT::MATH);
}

QString ExtendedTrainingInfo::formatedZRTTopImprovement(int task) const
{
    // Works on the raw measurements, not on the series, so uncompleted ones count here too. The
    // result is never negative, and 0 becomes "-".
    const int percent = ZRT::getTopImprovement(m_parts.measurements, task);
    return percent > 0 ? QString::number(percent) + '%' : QStringLiteral("-");
}

void ExtendedTrainingInfo::reset()
{
    m_parts = {};
    CountingViewVO::reset();
}
