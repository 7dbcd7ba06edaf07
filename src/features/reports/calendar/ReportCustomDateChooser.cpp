/*
 * Keeps two calendars showing the same period, one for each end. A tap on one is passed to the
 * other by signal, and the setters that receive it emit no date signal, so the two don't call each
 * other in a loop. Both ends can therefore be read from the first calendar.
 */
#include "features/reports/calendar/ReportCustomDateChooser.h"

#include "base/platform/Clock.h"
#include "base/util/MeasureUtil.h"
#include "features/reports/vo/ReportPeriods.h"
#include "session/model/MainModel.h"

namespace {

/// From the user's own settings; Sunday without them.
int firstDayOfWeek()
{
    const auto user = MainModel::instance()->user();
    return user && user->userSettings ? user->userSettings->firstDayOfWeek : 0;
}

} // namespace

ReportCustomDateChooser::ReportCustomDateChooser(QObject *parent)
    : QObject(parent)
{
    for (ReportsCalendar *calendar : {&m_fromCalendar, &m_toCalendar}) {
        calendar->setFirstDayOfWeek(firstDayOfWeek());
        calendar->setCalendarMarks({});
    }
    connect(&m_fromCalendar, &ReportsCalendar::fromDateChanged, &m_toCalendar, &ReportsCalendar::setFromDate);
    connect(&m_toCalendar, &ReportsCalendar::toDateChanged, &m_fromCalendar, &ReportsCalendar::setToDate);
    updateStrings();

    const DateInterval lastMonth = ReportPeriods::monthsBack(1, Clock::instance()->now());
    resetDates(lastMonth.startDate, lastMonth.endDate);
}

void ReportCustomDateChooser::resetDates(const QDateTime &first, const QDateTime &last)
{
    const QDate from = first.toLocalTime().date();
    const QDate to = last.toLocalTime().date();
    // Months are counted from year 0 with January as 0, so March 2024 is 2 + 12 * 2024 = 24290.
    m_fromCalendar.setFullMonth(from.month() - 1 + TrainingCalendarLight::MONTHS_IN_YEAR * from.year());
    m_toCalendar.setFullMonth(to.month() - 1 + TrainingCalendarLight::MONTHS_IN_YEAR * to.year());
    MeasureUtil::callAfterFourFrames(this, [this, from, to] {
        // Each calendar gets both ends, as a setter does not pass its date on to the other one.
        for (ReportsCalendar *calendar : {&m_fromCalendar, &m_toCalendar}) {
            calendar->setToDate(to);
            calendar->setFromDate(from);
        }
    });
}

void ReportCustomDateChooser::updateStrings()
{
    m_fromCalendar.setHeaderText(MainModel::localized("From").toUpper());
    m_toCalendar.setHeaderText(MainModel::localized("To").toUpper());
    m_fromCalendar.updateStrings();
    m_toCalendar.updateStrings();
}
