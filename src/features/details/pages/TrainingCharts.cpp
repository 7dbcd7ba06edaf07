/*
 * Sets up and fills the five charts of a training for whichever page owns them. The constructor
 * settles which fields the charts plot and, on the statistics page, what a tap does; it sets no
 * data and no titles, so the owner has to call `setData` and `updateStrings` as well. The three
 * task charts are handled in loops over `zrtGraphs`, which ties each chart to the task its data
 * and title come from.
 */
#include "features/details/pages/TrainingCharts.h"

#include "charts/popup/ChartPopups.h"
#include "features/details/pages/TrainingWidgets.h"
#include "features/details/vo/ExtendedTrainingInfo.h"
#include "features/details/vo/ZRT.h"
#include "session/model/MainModel.h"
#include "ui/popup/PopupTypes.h"

namespace {

// The lambda copies the type and the message, since both parameters are gone by the time of a tap.
// The chart is also the context, so the connection ends with it.
template <typename Popup, typename Chart>
void enlargeOnTap(Chart *chart, PopupType<Popup> type, const QString &message)
{
    chart->setSelectable(true);
    QObject::connect(chart, &BaseChart::tapped, chart, [=] { enlargeChart(type, message, chart); });
}

} // namespace

TrainingCharts::TrainingCharts(Use use, QObject *parent)
    : QObject(parent)
    , m_use(use)
{
    m_timeGraph.setProperties("treatmentDay", "active");
    m_timeGraph.setAdditionalYFieldName("pause");
    for (const auto &[graph, task] : zrtGraphs())
        graph->setProperties("day", "score");
    // The report's charts stop here and stay without a tap handler.
    if (m_use != Use::Statistics)
        return;
    enlargeOnTap(&m_indexGraph, PopupTypes::GRAPH_POPUP, "Index Graph");
    enlargeOnTap(&m_timeGraph, PopupTypes::TIME_GRAPH_POPUP, "Training Time Graph");
    for (const auto &[graph, task] : zrtGraphs())
        enlargeOnTap(graph, PopupTypes::ZRT_GRAPH_POPUP, "ZRT Graph");
}

QList<std::pair<LineChart *, int>> TrainingCharts::zrtGraphs()
{
    return {
        {&m_memoryGraph, ZRT::WORKING_MEMORY}, {&m_instructionsGraph, ZRT::INSTRUCTIONS}, {&m_mathGraph, ZRT::MATH}};
}

void TrainingCharts::setData(const ExtendedTrainingInfo &info)
{
    m_indexGraph.setDataProvider(info.indexGraphData());
    m_timeGraph.setDataProvider(info.timeGraphData());
    for (const auto &[graph, task] : zrtGraphs()) {
        graph->setDataProvider(info.zrtData(task));
        if (m_use == Use::Statistics)
            graph->setHighestValue(info.formatedZRTTopImprovement(task));
    }
    m_hasZRTData = info.hasZRTData();
    m_showZRTAddUpGraph = info.showZRTAddUpGraph();
    // Comes after both flags, because the properties bound to this signal are read again when it
    // fires.
    emit dataChanged();
}

void TrainingCharts::updateStrings()
{
    const auto text = MainModel::localized;
    // Only the time chart's titles pass through this; the task charts below keep the case of their
    // texts.
    const auto title = [this](const QString &title) { return m_use == Use::Statistics ? title.toUpper() : title; };
    TrainingWidgets::describeIndexChart(m_indexGraph);
    m_timeGraph.setGraphTitle(title(text("TrainingTimeHeading")));
    m_timeGraph.setTitleX(title(text("trainingSessionAxis")));
    m_timeGraph.setTitleY(title(text("timeGraphHeading")));
    for (const auto &[graph, task] : zrtGraphs()) {
        graph->setGraphTitle(text(QString("TrainingPlanColumnHeading_%1_graphs").arg(task)));
        graph->setTitleX(text("trainingSessionAxis"));
        graph->setTitleY(text("ZRTScoreAxisTitle"));
    }
}
