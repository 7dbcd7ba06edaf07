#pragma once

class ColumnChart;
class ExtendedTrainingInfo;
class TrainingCalendarLight;

/// Sets up the widgets that the simple view and the statistics page both have.
namespace TrainingWidgets {

/// In weeks that begin on the day that the user has chosen.
void markSessions(TrainingCalendarLight &calendar, const ExtendedTrainingInfo &info);

void describeIndexChart(ColumnChart &chart);

} // namespace TrainingWidgets
