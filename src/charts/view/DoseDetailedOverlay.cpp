/*
 * Fills the enlarged chart from one exercise and reports when its visibility changes.
 */
#include "charts/view/DoseDetailedOverlay.h"

#include <utility>

void DoseDetailedOverlay::initChart(const SessionsVO &exercise, qreal maxColumnWidth)
{
    m_chart.setMaxColumnWidth(maxColumnWidth);
    m_chart.setDataProvider(exercise.trials);
    m_chart.setColor(exercise.color);
    m_chart.describe(exercise);
}

void DoseDetailedOverlay::setVisible(bool visible)
{
    // The new value is stored before the signal, so a slot reads the current state, and a repeated
    // value emits nothing.
    if (std::exchange(m_visible, visible) != visible)
        emit visibleChanged();
}
