/*
 * Maps values to pixels from the scale's minimum, and builds the bars and the arrow from that one
 * mapping.
 */
#include "ui/widgets/displays/LineScaleGeometry.h"

#include <cmath>

// A range that is empty or reversed gets a factor of 0, which puts every mark at the left end
// instead of dividing by zero.
LineScaleGeometry::LineScaleGeometry(double min, double max, double length)
    : m_min(min)
    , m_pixelsPerUnit(max - min > 0 ? length / (max - min) : 0)
{
}

QList<QRectF> LineScaleGeometry::bars(const QList<double> &values) const
{
    QList<QRectF> bars;
    for (const double value : values) {
        if (std::isfinite(value))
            bars.append({position(value), 0, BAR_WIDTH, BAR_HEIGHT});
    }
    return bars;
}

QPolygonF LineScaleGeometry::arrow(double from, double to) const
{
    constexpr double b = BAR_WIDTH;
    if (!std::isfinite(from) || !std::isfinite(to) || std::abs(position(to) - position(from)) <= b)
        return {};

    const bool pointsRight = from < to;
    // On a scale of 2 pixels a unit from 0, going from 10 to 50 runs from 20 to a tip at 100.
    // Going back runs from 108 to 28, the bars' right edges.
    const double tail = position(from) + (pointsRight ? 0 : b);
    const double tip = position(to) + (pointsRight ? 0 : b);
    const double neck = pointsRight ? tip - b : tip + b;
    return QList<QPointF>{{tail, b}, {neck, b}, {neck, 0}, {tip, 1.5 * b}, {neck, 3 * b}, {neck, 2 * b}, {tail, 2 * b}};
}

// Values below the minimum are held at the left end.
double LineScaleGeometry::position(double value) const
{
    return std::fmax(value - m_min, 0) * m_pixelsPerUnit;
}
