/*
 * Turns records into chart points by reading two named fields from each. The points, the callouts
 * and hasValues all go through the virtual pointOf, so an override changes them together. New
 * names or new records cause a redraw.
 */
#include "charts/view/RecordChart.h"

#include "base/util/MathUtils.h"

#include <algorithm>

void RecordChart::setProperties(const QString &propertyX, const QString &propertyY)
{
    m_propertyX = propertyX;
    m_propertyY = propertyY;
    redraw();
}

void RecordChart::setDataProvider(const ValueList &records)
{
    m_dataProvider = records;
    redraw();
}

bool RecordChart::hasValues() const
{
    // NaN is not above 0, so records without a value do not count.
    return std::ranges::any_of(m_dataProvider, [this](const Value &record) { return pointOf(record).y > 0; });
}

double RecordChart::numberOf(const Value &field)
{
    // Null is tested first, so that it stays apart from a real 0.
    return field.isNull() ? Ecma::NaN : field.toNumber();
}

ChartPoint RecordChart::pointOf(const Value &record) const
{
    return {numberOf(record[m_propertyX]), numberOf(record[m_propertyY])};
}

ChartPoints RecordChart::points() const
{
    ChartPoints result;
    // Each record gives a point, even one with NaN, so a point's index is also its record's index.
    for (const Value &record : m_dataProvider)
        result.append(pointOf(record));
    return result;
}

CalloutContent RecordChart::scoreContent(qsizetype index, const QString &title, const QString &caption) const
{
    // The score keeps its decimal even when it is zero: 7 is shown as "7.0".
    const ChartPoint point = pointAt(index);
    return {title,
            {{caption, QString::number(MathUtils::roundTo(point.y, 1), 'f', 1)},
             {localized("TrainingPlanColumnDay"), Ecma::toString(point.x)}}};
}
