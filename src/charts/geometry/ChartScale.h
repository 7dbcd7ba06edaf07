#pragma once

#include "charts/geometry/ChartFrame.h"

#include <algorithm>
#include <functional>

/// The rules by which charts choose their ranges. Values that are not finite are passed over.
namespace ChartScale {

/// The largest value of a field, and at least 0.
template <typename Field>
double getRealMaximum(const ChartPoints &points, Field field)
{
    double largest = 0;
    for (const ChartPoint &point : points) {
        if (const double value = std::invoke(field, point); std::isfinite(value))
            largest = std::max(largest, value);
    }
    return largest;
}

/// The end of an axis that shows `largest`: a positive whole multiple of `intervals`, and at least 4.
double getMaxValue(double largest, int intervals = 1);
double getMinValue(const ChartPoints &points, const ChartFrame &frame);

/// All 0 without points. A window is the x range itself.
ChartRanges rangesOf(const ChartPoints &points, const ChartFrame &frame);

} // namespace ChartScale
