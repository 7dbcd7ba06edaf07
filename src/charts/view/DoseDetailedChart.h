#pragma once

#include "charts/view/SessionChart.h"

#include <limits>

/// One exercise's trials over the clock, in the colours of their results. It scrolls when they do not fit, and a tap
/// on a column opens its callout.
class DoseDetailedChart : public SessionChart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its overlay")

public:
    explicit DoseDetailedChart(QObject *parent = nullptr);

    void setMaxColumnWidth(qreal width);

private:
    ChartScene drawData(const ChartFrame &frame) const override;
    void onClick(QPointF point) override;
    std::optional<CalloutContent> createPopupContent(qsizetype index) const override;
    bool fitsRightOf(const ChartItemRenderer &item, qreal contentWidth) const override;

    qreal m_maxColumnWidth = std::numeric_limits<qreal>::max();
};
