#include "features/details/pages/TrainingExtendedFirstView.h"

#include "charts/popup/ChartPopups.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingFigures.h"
#include "features/details/pages/TrainingWidgets.h"
#include "features/details/vo/ZRT.h"
#include "session/model/MainModel.h"
#include "ui/help/HelpOverlay.h"
#include "ui/navigation/UIUtil.h"
#include "ui/popup/PopupTypes.h"

namespace {

constexpr int STATISTICS_PAGE = 0;
constexpr int SESSION_DAY_PAGE = 2;

template <typename Popup, typename Chart>
void enlargeOnTap(Chart *chart, PopupType<Popup> type, const QString &message)
{
    chart->setSelectable(true);
    QObject::connect(chart, &BaseChart::tapped, chart, [=] { enlargeChart(type, message, chart); });
}

} // namespace

TrainingExtendedFirstView::TrainingExtendedFirstView()
{
    linkCalendars();

    enlargeOnTap(&m_indexGraph, PopupTypes::GRAPH_POPUP, "Index Graph");
    m_timeGraph.setProperties("treatmentDay", "active");
    m_timeGraph.setAdditionalYFieldName("pause");
    enlargeOnTap(&m_timeGraph, PopupTypes::TIME_GRAPH_POPUP, "Training Time Graph");
    for (const auto &[graph, task] : zrtGraphs()) {
        graph->setProperties("day", "score");
        enlargeOnTap(graph, PopupTypes::ZRT_GRAPH_POPUP, "ZRT Graph");
    }

    connect(UIUtil::getHelpOverlay(), &HelpOverlay::helpPageChanged, this, [this](double position) {
        if (isShown())
            scrollTo(position);
    });
    TrainingExtendedFirstView::commitData();
}

void TrainingExtendedFirstView::linkCalendars()
{
    m_nextMonthCalendar.setDateByMarks(true);
    connect(&m_calendar, &TrainingCalendarLight::monthChanged, this,
            [this] { m_nextMonthCalendar.setFullMonth(m_calendar.fullMonth() + 1); });
    connect(&m_nextMonthCalendar, &TrainingCalendarLight::dateNavigated, this,
            [this] { m_calendar.setFullMonth(m_nextMonthCalendar.fullMonth() - 1); });
    for (const TrainingCalendarLight *month : {&m_calendar, &m_nextMonthCalendar})
        connect(month, &TrainingCalendarLight::calloutItemSelect, this, &TrainingExtendedFirstView::showDay);
}

QList<std::pair<LineChart *, int>> TrainingExtendedFirstView::zrtGraphs()
{
    return {
        {&m_memoryGraph, ZRT::WORKING_MEMORY}, {&m_instructionsGraph, ZRT::INSTRUCTIONS}, {&m_mathGraph, ZRT::MATH}};
}

void TrainingExtendedFirstView::commitData()
{
    // The page can be built while only some parts have arrived, or ever will.
    const ExtendedTrainingInfo *record = TrainingModel::instance()->extendedTrainingInfo();
    const ExtendedTrainingInfo nothing;
    const ExtendedTrainingInfo &info = record->allDataLoaded() ? *record : nothing;
    TrainingWidgets::markSessions(m_nextMonthCalendar, info);
    TrainingWidgets::markSessions(m_calendar, info);
    m_calendar.setFullMonth(m_nextMonthCalendar.fullMonth() - 1);

    m_indexGraph.setDataProvider(info.indexGraphData());
    m_timeGraph.setDataProvider(info.timeGraphData());
    for (const auto &[graph, task] : zrtGraphs()) {
        graph->setDataProvider(info.zrtData(task));
        graph->setHighestValue(info.formatedZRTTopImprovement(task));
    }
    m_hasZRTData = info.hasZRTData();
    m_showZRTAddUpGraph = info.showZRTAddUpGraph();
    emit committed();
    TrainingExtendedFirstView::updateStrings();
}

void TrainingExtendedFirstView::updateStrings()
{
    const auto text = MainModel::localized;
    TrainingWidgets::describeIndexChart(m_indexGraph);
    m_timeGraph.setGraphTitle(text("TrainingTimeHeading").toUpper());
    m_timeGraph.setTitleX(text("trainingSessionAxis").toUpper());
    m_timeGraph.setTitleY(text("timeGraphHeading").toUpper());
    for (const auto &[graph, task] : zrtGraphs()) {
        graph->setGraphTitle(text(QString("TrainingPlanColumnHeading_%1_graphs").arg(task)));
        graph->setTitleX(text("trainingSessionAxis"));
        graph->setTitleY(text("ZRTScoreAxisTitle"));
    }
    m_figures = TrainingFigures::statistics(*TrainingModel::instance()->extendedTrainingInfo());
    m_calendar.updateStrings();
    m_nextMonthCalendar.updateStrings();
    BaseExtendedView::updateStrings();
}

void TrainingExtendedFirstView::validateOnScroll()
{
    m_calendar.closeCallout();
    m_nextMonthCalendar.closeCallout();
}

void TrainingExtendedFirstView::showDay(int treatmentDay)
{
    TrainingModel::instance()->sessionDosesDataVO()->reset();
    TrainingModel::instance()->setCurrentTreatmentDay(treatmentDay);
    emit goToView(STATISTICS_PAGE, SESSION_DAY_PAGE);
}

QList<HelpDataVO> TrainingExtendedFirstView::getHelpItems()
{
    scrollTo(0);
    const QString page = "TrainingsExtendedFirst";
    HelpDataVO time = partBubble(page, 4, "timeGraph", {-25, -25});
    time.labelWidth = 250;
    HelpDataVO progress = partBubble(page, 5, "memoryZRTGraph", {-25, -25});
    progress.labelWidth = 340;
    progress.scrollPosition = maxScrollPosition();
    progress.circleY -= progress.scrollPosition;
    return {partBubble(page, 1, "infoDatagroup", {0, -30}), partBubble(page, 2, "calendar", {40, -30}),
            partBubble(page, 3, "indexGraphComponent", {-25, -25}), time, progress};
}
