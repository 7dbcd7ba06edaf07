#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

/// The marks on a line scale of a given length.
class LineScaleGeometry
{
public:
    static constexpr double BAR_WIDTH = 8;
    static constexpr double BAR_HEIGHT = 3 * BAR_WIDTH;

    LineScaleGeometry(double min, double max, double length);

    /// Each bar has its left edge at its value. What is not a number has no bar.
    QList<QRectF> bars(const QList<double> &values) const;
    /// From the first value's bar to the side of the second's; empty when the two bars touch.
    QPolygonF arrow(double from, double to) const;

private:
    double position(double value) const;

    double m_min;
    double m_pixelsPerUnit;
};
