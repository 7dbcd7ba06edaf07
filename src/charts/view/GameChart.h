#pragma once

#include "charts/view/RecordChart.h"

/// How one exercise went over the days: the span of each day's levels, and a line through their averages.
/// Its records are `GameVO`s.
class GameChart : public RecordChart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a tile or a dialog")

public:
    explicit GameChart(QObject *parent = nullptr);

private:
    ChartPoint pointOf(const Value &record) const override;
    ChartScene drawData(const ChartFrame &frame) const override;
    std::optional<CalloutContent> createPopupContent(qsizetype index) const override;
};
