#pragma once

#include "session/vo/CalendarSessionVO.h"
#include "session/vo/TrainingListVO.h"
#include "session/vo/ViewVO.h"
#include "session/vo/ZRTDataItemVO.h"

#include <QHash>

/// What the simple view and the statistics page show of a training. Each setter counts one part.
class ExtendedTrainingInfo : public CountingViewVO
{
    Q_OBJECT

public:
    static constexpr int ALL_DATA_ELEMENTS_NUM = 5;

    explicit ExtendedTrainingInfo(QObject *parent = nullptr);

    const TrainingListVO &trainingData() const { return m_parts.trainingData; }
    void setTrainingData(const TrainingListVO &training);
    /// The server's newer record of the training, once it has changed it. Counts no part.
    void replaceTrainingData(const TrainingListVO &training);
    const QList<CalendarSessionVO> &trainingCalendarData() const { return m_parts.calendar; }
    void setTrainingCalendarData(const QList<CalendarSessionVO> &sessions);
    const QList<ZRTDataItemVO> &trainingZRTRawData() const { return m_parts.measurements; }
    void setTrainingZRTRawData(const QList<ZRTDataItemVO> &measurements);
    /// The day lists run over the plan's days as the training's record has them, so that a chart follows a longer
    /// plan at once.
    ValueList indexGraphData() const;
    void setIndexGraphData(const ValueList &days);
    ValueList timeGraphData() const;
    void setTimeGraphData(const ValueList &days);

    /// The scores of one of the tasks of `ZRT`, from the measurements that were completed.
    QList<GameScoreVO> zrtData(int task) const { return m_parts.series.value(task); }
    bool hasZRTData() const;
    bool showZRTAddUpGraph() const;
    /// "25%", or "-" when the task has not improved.
    QString formatedZRTTopImprovement(int task) const;

    void reset() override;

signals:
    /// The pages that show the training's record, or its day lists, fill themselves from the newer one.
    void trainingDataReplaced();

private:
    struct Parts
    {
        TrainingListVO trainingData;
        QList<CalendarSessionVO> calendar;
        QList<ZRTDataItemVO> measurements;
        QHash<int, QList<GameScoreVO>> series; ///< By task; none is empty.
        ValueList indexGraph;
        ValueList timeGraph;
    };

    Parts m_parts;
};
