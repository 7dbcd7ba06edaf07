#pragma once

#include "charts/geometry/ChartScene.h"
#include "charts/geometry/SessionTimeline.h"

/// The rows of labels under a timeline, which stand where its trials and ranges are. `top` is the baseline's y.
namespace SessionAxis {

/// Times, spread over each range, above dates.
QList<ChartLabel> dayRows(const SessionTimeline &timeline, qreal top);
/// Each trial's number and slanted time, under the middle of a column `columnWidth` wide, above dates.
QList<ChartLabel> trialRows(const SessionTimeline &timeline, qreal top, qreal columnWidth);

/// Whether two times fall on one calendar day.
bool withoutMidnight(double max, double min);

} // namespace SessionAxis
