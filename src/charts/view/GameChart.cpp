/*
 * Plots each day's average level against the training day and adds the day's lowest and highest
 * level to every point. The layout draws these points, while a callout builds its own point again
 * from the record at its index.
 */
#include "charts/view/GameChart.h"

#include "base/util/MathUtils.h"
#include "charts/geometry/ChartLayouts.h"

GameChart::GameChart(QObject *parent)
    : RecordChart(parent)
{
    setCanvasPaddings(TILE_PADDINGS);
    // These are names from GameVO's property table. A name that the records lack would read as
    // NaN.
    setProperties("treatmentDay", "avgVal");
}

ChartPoint GameChart::pointOf(const Value &record) const
{
    ChartPoint point = RecordChart::pointOf(record);
    // A missing bound becomes NaN, so it cannot be taken for level 0.
    point.low = numberOf(record["minRef"]);
    point.high = numberOf(record["maxRef"]);
    return point;
}

ChartScene GameChart::drawData(const ChartFrame &frame) const
{
    return ChartLayouts::levels(points(), frame);
}

std::optional<CalloutContent> GameChart::createPopupContent(qsizetype index) const
{
    const ChartPoint point = pointAt(index);
    // Both rows share this format: a value of 3.456 is rounded to two places and shown as 3.46.
    const auto level = [](const QString &end, double value) {
        return CalloutContent::Row{localized("level") + " (" + localized(end) + "):",
                                   Ecma::toString(MathUtils::roundTo(value, 2))};
    };
    return CalloutContent{localized("HighLowLevel"),
                          {level("high", point.high),
                           level("low", point.low),
                           {localized("TrainingPlanColumnDay"), Ecma::toString(point.x)}}};
}
