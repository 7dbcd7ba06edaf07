#pragma once

#include "charts/geometry/ChartFrame.h"
#include "charts/vo/SessionVO.h"

/// From records and a size to shapes, labels and hit areas: one function for each kind of chart.
namespace ChartLayouts {

/// Dots joined by a line, over a band at the baseline, which is the better of the first two scores.
ChartScene line(const ChartPoints &points, const ChartFrame &frame);
/// One column for each point, with its stacked value on top.
ChartScene columns(const ChartPoints &points, const ChartFrame &frame);
/// A pale bar from each day's lowest to its highest level, and a line through the averages.
ChartScene levels(const ChartPoints &points, const ChartFrame &frame);
/// One column for each of an exercise's trials, by its number and in the colour of its result.
ChartScene trials(const QList<SessionVO> &trials, const ChartFrame &frame);

/// Of the day's timeline.
inline constexpr qreal MAX_COLUMN_WIDTH = 45;

// The trials of these two must be sorted by time and have a level.

/// A day's trials over the clock, with each exercise's icon above its columns. While an exercise is selected, the
/// others are grey.
ChartScene sessionDay(const QList<SessionVO> &trials, const ChartFrame &frame, int selectedId = 0);
/// One exercise's trials over the clock. The columns keep apart, so the scene may be wider than its canvas.
ChartScene trialDetail(const QList<SessionVO> &trials, const ChartFrame &frame, qreal maxColumnWidth);

} // namespace ChartLayouts
