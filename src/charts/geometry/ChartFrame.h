#pragma once

#include "base/reflections/Ecma.h"
#include "charts/geometry/ChartScene.h"

#include <cmath>

/// The numbers of one record. What the record lacks is NaN.
struct ChartPoint
{
    double x = Ecma::NaN;
    double y = Ecma::NaN;
    /// Stands on top of a column.
    double stacked = 0;
    /// The ends of an exercise's bar.
    double low = Ecma::NaN;
    double high = Ecma::NaN;

    bool isDrawn() const { return std::isfinite(x) && std::isfinite(y); }
    double total() const { return y + stacked; }
};

using ChartPoints = QList<ChartPoint>;

/// A stretch of training days; both ends belong to it.
struct DayRange
{
    int first = 0;
    int last = 0;

    bool operator==(const DayRange &) const = default;
};

/// The room and the settings with which a chart is laid out.
struct ChartFrame
{
    /// The chart less its paddings.
    QRectF canvas;
    int verticalLabelsCount = 5;
    int horizontalLabelsCount = 5;
    /// The x range starts at the smallest x, not at 0.
    bool validateMinimum = false;
    /// The days that an enlarged chart was asked to show, whether or not it has records for them: its x range.
    std::optional<DayRange> window;

    int yIntervals() const { return verticalLabelsCount - 1; }
};
