#pragma once

#include "base/reflections/Value.h"

// A day list, as the column charts take it, begins with an empty day 0 and runs on with empty days until it has 27
// items; at least one empty day ends it. Shown for a training, it runs on to the day after the plan's last, so that
// its chart spans the whole plan.

namespace IndexGraphUtil {

/// Records of "TrainingDay" and "Index". The days before the server's first one are filled in too.
ValueList afterGetIndexGraph(const Value &answer);
/// The completed list, run on to the day after the last of a plan of so many days.
ValueList throughPlan(ValueList days, double daysInPlan);

} // namespace IndexGraphUtil

namespace TimeGraphUtil {

/// Records of "treatmentDay", "active" and "pause". Minutes are rounded from one active minute on, and the pause is
/// cut so that it does not take a day beyond 110 minutes.
ValueList afterGetTimeGraph(const Value &answer);
/// The completed list, run on to the day after the last of a plan of so many days.
ValueList throughPlan(ValueList days, double daysInPlan);

} // namespace TimeGraphUtil
