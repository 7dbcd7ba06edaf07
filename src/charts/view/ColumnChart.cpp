/*
 * Adds a second, stacked value to the points of the records and lays them out as columns; the two
 * charts below supply the callouts. Their texts are looked up when a callout opens, so it comes in
 * the language of that moment.
 */
#include "charts/view/ColumnChart.h"

#include "charts/geometry/ChartLayouts.h"

void ColumnChart::setAdditionalYFieldName(const QString &name)
{
    m_additionalYFieldName = name;
    redraw();
}

ChartPoint ColumnChart::pointOf(const Value &record) const
{
    ChartPoint point = RecordChart::pointOf(record);
    // Without a finite number the stacked part stays as the base class left it.
    if (const double stacked = numberOf(record[m_additionalYFieldName]); std::isfinite(stacked))
        point.stacked = stacked;
    return point;
}

ChartScene ColumnChart::drawData(const ChartFrame &frame) const
{
    return ChartLayouts::columns(points(), frame);
}

std::optional<CalloutContent> IndexChart::createPopupContent(qsizetype index) const
{
    return scoreContent(index, localized("Index"), localized("Index") + ':');
}

std::optional<CalloutContent> TrainingTimeChart::createPopupContent(qsizetype index) const
{
    const ChartPoint point = pointAt(index);
    const auto minutes = [](double exact, double shown) {
        // The exact value decides and the shown one is printed: a total of 0.7 reads "<1" although
        // it rounds to 1, while 1.4 reads "1".
        return (exact >= 1 ? Ecma::toString(shown) : QString("<1")) + localized("min");
    };
    return CalloutContent{
        .title = localized("ActiveTime"),
        .rows = {{localized("TrainingPlanColumnDay"), Ecma::toString(point.x)},
                 {localized("ActiveTrainingTime"), minutes(point.y, point.y)},
                 {localized("TotalTrainingTime"), minutes(point.total(), Ecma::round(point.total()))}},
        .valueGap = 12};
}
