/*
 * Fills the chart of a real exercise once and describes it again whenever the language strings
 * change; a fake record leaves it unfilled and unconnected.
 */
#include "charts/tiles/GameGraphsListRenderer.h"

#include "session/model/MainModel.h"

#include <utility>

GameGraphsListRenderer::GameGraphsListRenderer(const SessionsVO &doses, QObject *parent)
    : QObject(parent)
    , m_doses(doses)
{
    if (isFake())
        return;
    m_chart.setColor(doses.color);
    m_chart.setDataProvider(doses.trials);
    m_chart.describe(doses);
    // Reads the member, as the constructor's argument may be gone when the signal comes.
    connect(MainModel::instance(), &MainModel::stringResourcesChange, this, [this] { m_chart.describe(m_doses); });
}

void GameGraphsListRenderer::setSelection(bool selected)
{
    if (std::exchange(m_itemSelected, selected) != selected)
        emit itemSelectedChanged();
}
