/*
 * Draws one exercise's trials and builds the callout for a chosen column. The list comes from
 * SessionChart, which filters and sorts it, so an index here counts positions in that list and not
 * in the one handed in. A click goes straight to BaseChart, so no exercise is ever selected.
 */
#include "charts/view/DoseDetailedChart.h"

#include "base/util/DateUtil.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/TrialResult.h"

DoseDetailedChart::DoseDetailedChart(QObject *parent)
    : SessionChart(parent)
{
    setCanvasPaddings({50, 40, 60, 70});
    setItemSelectionEnabled(true);
}

// Until the first call the limit is the largest qreal, which caps nothing. Each call redraws, even
// with an unchanged width.
void DoseDetailedChart::setMaxColumnWidth(qreal width)
{
    m_maxColumnWidth = width;
    redraw();
}

ChartScene DoseDetailedChart::drawData(const ChartFrame &frame) const
{
    return ChartLayouts::trialDetail(dataProvider(), frame, m_maxColumnWidth);
}

/// There is no exercise to select here.
void DoseDetailedChart::onClick(QPointF point)
{
    BaseChart::onClick(point); // NOLINT(bugprone-parent-virtual-call): passes over the exercise that a session selects
}

std::optional<CalloutContent> DoseDetailedChart::createPopupContent(qsizetype index) const
{
    const SessionVO &trial = dataProvider().at(index);
    // The error level decides both the title and its colour, so the two cannot disagree.
    const TrialResult result = TrialResult::of(trial.errorLevel);
    return CalloutContent{.title = localized(result.titleKey),
                          .rows = {{localized("TrialNumber"), QString::number(trial.orderInDose)},
                                   {localized("PopupLevel"), Ecma::toString(trial.trialLevel)},
                                   {localized("TimeLocal"), DateUtil::getTimeFormattedString(trial.dateTime)}},
                          .valueGap = 10,
                          .rowStep = 21,
                          .titleInk = result.titleColor};
}

bool DoseDetailedChart::fitsRightOf(const ChartItemRenderer &item, qreal contentWidth) const
{
    // The anchor is in scene coordinates while the width is the chart's own, so it is mapped
    // before the two are compared. An exact fit still counts.
    return mapFromScene(item.anchor).x() + contentWidth + CALLOUT_ROOM <= size().width();
}
