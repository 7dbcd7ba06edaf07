#pragma once

#include <QList>
#include <QString>

/// The weight by which a training's plan is raised or reduced, and what a change does to the daily training time.
namespace TrainingWeight {

/// The weights on offer, in percent.
QList<int> steps();

/// "+10%", "0%", "−15%".
QString label(int percent);

/// The training time that a change from `current` to `selected` percent gives, from the mean time `average`.
double estimate(double average, int current, int selected);

/// The text of `prefixKey`, the minutes to one decimal, and the unit.
QString timeText(const QString &prefixKey, double minutes);

} // namespace TrainingWeight
