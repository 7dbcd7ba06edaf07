/*
 * Draws the scores as a line and places a bubble at the peak that the layout leaves in the scene.
 * The bubble depends on the scene and on the text, so a change of either emits bubbleChanged.
 */
#include "charts/view/LineChart.h"

#include "charts/geometry/ChartLayouts.h"

LineChart::LineChart(QObject *parent)
    : RecordChart(parent)
{
    connect(this, &BaseChart::sceneChanged, this, &LineChart::bubbleChanged);
}

void LineChart::setHighestValue(const QString &text)
{
    m_highestValue = text;
    emit bubbleChanged();
}

QString LineChart::bubbleText() const
{
    // With a peak and the text "12" this gives "+12".
    return scene().peak && !m_highestValue.isEmpty() && m_highestValue != "-" ? '+' + m_highestValue : QString();
}

QPointF LineChart::bubbleTip() const
{
    // The y axis points down, so -7 lifts the tip above the dot.
    constexpr QPointF aboveDot(0, -7);
    // Without a peak the tip falls back to the scene's origin, but then the text is empty too.
    return mapFromScene(scene().peak.value_or(QPointF())) + aboveDot;
}

ChartScene LineChart::drawData(const ChartFrame &frame) const
{
    return ChartLayouts::line(points(), frame);
}

std::optional<CalloutContent> LineChart::createPopupContent(qsizetype index) const
{
    return scoreContent(index, m_popupTitle, localized("Score"));
}
