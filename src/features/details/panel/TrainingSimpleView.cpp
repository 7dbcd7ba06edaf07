#include "features/details/panel/TrainingSimpleView.h"

#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingFigures.h"
#include "features/details/pages/TrainingWidgets.h"

TrainingSimpleView::TrainingSimpleView(QObject *parent)
    : BaseDataView(parent)
{
    m_calendar.setDateByMarks(true);
    // A change from the panel brings the training's newer record: its figures, and perhaps a longer plan, which the
    // index chart runs over.
    const ExtendedTrainingInfo *info = TrainingModel::instance()->extendedTrainingInfo();
    connect(info, &ExtendedTrainingInfo::trainingDataReplaced, this, [this, info] {
        m_indexGraph.setDataProvider(info->indexGraphData());
        updateStrings();
    });
}

void TrainingSimpleView::commitData()
{
    const ExtendedTrainingInfo *info = TrainingModel::instance()->extendedTrainingInfo();
    TrainingWidgets::markSessions(m_calendar, *info);
    m_indexGraph.setDataProvider(info->indexGraphData());
    updateStrings();
}

void TrainingSimpleView::updateStrings()
{
    m_calendar.updateStrings();
    TrainingWidgets::describeIndexChart(m_indexGraph);
    m_improvements = TrainingFigures::improvements(*TrainingModel::instance()->extendedTrainingInfo());
    BaseDataView::updateStrings();
}
