/*
 * Shows one exercise's chart and opens its enlarged dialog on a tap, reporting busy from the tap
 * until the dialog has closed.
 */
#include "charts/tiles/GameGraphGroup.h"

#include "base/platform/Timer.h"
#include "charts/popup/ChartPopups.h"
#include "session/model/MainModel.h"

using namespace std::chrono_literals;

GameGraphGroup::GameGraphGroup(const GameGraphVO &chartData, QObject *parent)
    : QObject(parent)
{
    m_gamesGraph.setSelectable(true);
    m_gamesGraph.setDataProvider(chartData.doses);
    m_gamesGraph.describe(chartData);
    // The data is captured by value, since the reference may not outlive the constructor.
    connect(MainModel::instance(), &MainModel::stringResourcesChange, this,
            [this, chartData] { m_gamesGraph.describe(chartData); });
    connect(&m_gamesGraph, &BaseChart::tapped, this, &GameGraphGroup::onTapped);
}

void GameGraphGroup::onTapped()
{
    m_gamesGraph.setSelected(true);
    emit busyChanged(true);
    // The chart is already selected during this delay, so the tap shows before the dialog opens.
    Timer::singleShot(250ms, this, [this] { openPopup(); });
}

void GameGraphGroup::openPopup()
{
    const BasePopup *popup = enlargeChart(PopupTypes::GAME_GRAPH_POPUP, "Index Graph", &m_gamesGraph);
    connect(popup, &BasePopup::closed, this, [this] { emit busyChanged(false); });
}
