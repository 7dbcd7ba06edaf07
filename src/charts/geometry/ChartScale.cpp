/*
 * Chooses where the axes of a chart begin and end, from its records unless the frame has a window.
 */
#include "charts/geometry/ChartScale.h"

double ChartScale::getMaxValue(double largest, int intervals)
{
    constexpr double least = 4;
    // Rounds up to whole steps: 7 over 4 intervals gives ceil(7 / 4) * 4 = 8.
    return std::max(least, std::ceil(std::max(1.0, std::ceil(largest)) / intervals) * intervals);
}

double ChartScale::getMinValue(const ChartPoints &points, const ChartFrame &frame)
{
    if (frame.window)
        return frame.window->first;
    if (!frame.validateMinimum)
        return 0;
    std::optional<double> smallest;
    for (const ChartPoint &point : points) {
        // The first finite x is compared with itself, so no starting value can pass for the
        // smallest.
        if (std::isfinite(point.x))
            smallest = std::min(point.x, smallest.value_or(point.x));
    }
    return std::floor(smallest.value_or(0));
}

ChartRanges ChartScale::rangesOf(const ChartPoints &points, const ChartFrame &frame)
{
    if (points.isEmpty())
        return {};
    return {.minValueX = getMinValue(points, frame),
            .maxValueX = frame.window ? frame.window->last : getMaxValue(getRealMaximum(points, &ChartPoint::x)),
            .maxValueY = getMaxValue(getRealMaximum(points, &ChartPoint::y), frame.yIntervals())};
}
