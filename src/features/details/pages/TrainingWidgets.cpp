/*
 * Gives the calendar its week start and session marks, and the index chart its fields and
 * localized titles.
 */
#include "features/details/pages/TrainingWidgets.h"

#include "charts/view/ColumnChart.h"
#include "features/details/calendar/TrainingCalendarLight.h"
#include "features/details/vo/ExtendedTrainingInfo.h"
#include "session/model/MainModel.h"

void TrainingWidgets::markSessions(TrainingCalendarLight &calendar, const ExtendedTrainingInfo &info)
{
    const auto user = MainModel::instance()->user();
    // Without a user, or without settings for one, the week start falls back to 0.
    calendar.setFirstDayOfWeek(user && user->userSettings ? user->userSettings->firstDayOfWeek : 0);
    calendar.setCalendarMarks(info.trainingCalendarData());
}

void TrainingWidgets::describeIndexChart(ColumnChart &chart)
{
    chart.setProperties("TrainingDay", "Index");
    chart.setGraphTitle(MainModel::localized("Index").toUpper());
    chart.setTitleX(MainModel::localized("trainingSessionAxis").toUpper());
    // Reads back the title set above, so it has to follow `setGraphTitle`.
    chart.setTitleY(chart.graphTitle());
}
