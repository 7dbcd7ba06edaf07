/*
 * Lets a tap move one end of a period while the other end, set from outside, limits it. The
 * setters store a date as it comes and call `invalidate`, and `commitProperties` renews the marks;
 * a tap is checked, marked at once and then announced by signal. Only taps emit the date signals,
 * which lets two calendars be wired to each other.
 */
#include "features/reports/calendar/ReportsCalendar.h"

#include "base/platform/Clock.h"

ReportsCalendar::ReportsCalendar(bool isFromDateCalendar, QObject *parent)
    : TrainingCalendarLight(parent)
    , m_fromDate(Clock::instance()->now().date())
    , m_toDate(m_fromDate)
    , m_isFromDateCalendar(isFromDateCalendar)
{
    // A period may lie anywhere, the future included.
    m_monthChooser.setMaxDate(m_fromDate.addYears(5));
    connect(&m_monthChooser, &MobileDateChooser::change, this, [this] {
        const QDate chosen = m_monthChooser.selectedDate();
        if (chosen.isValid())
            setMonthAndYear(chosen.month() - 1, chosen.year());
    });
    showOwnDate();
}

void ReportsCalendar::setHeaderText(const QString &text)
{
    if (std::exchange(m_headerText, text) != text)
        emit headerTextChanged();
}

void ReportsCalendar::setFromDate(QDate date)
{
    m_fromDate = date;
    showOwnDate();
    invalidate();
}

void ReportsCalendar::setToDate(QDate date)
{
    m_toDate = date;
    showOwnDate();
    invalidate();
}

void ReportsCalendar::onCalendarClick(TrainingCalendarVO *day)
{
    if (!day || !day->enabled())
        return;
    const QDate tapped = day->date();
    // Both ends may fall on one day: with a last day of 10 May, a tap on 10 May counts and one on
    // 11 May does nothing.
    if (m_isFromDateCalendar ? tapped > m_toDate : tapped < m_fromDate)
        return;
    (m_isFromDateCalendar ? m_fromDate : m_toDate) = tapped;
    markRange();
    showOwnDate();
    if (m_isFromDateCalendar)
        emit fromDateChanged(tapped);
    else
        emit toDateChanged(tapped);
}

void ReportsCalendar::commitProperties()
{
    TrainingCalendarLight::commitProperties();
    markRange();
}

/// Days of the neighbouring months are marked too, though they take no taps.
void ReportsCalendar::markRange()
{
    const QDate own = ownDate();
    for (TrainingCalendarVO *day : days()) {
        // The ends themselves are left out: 3 to 6 May marks the 4th and 5th.
        day->setAutoSelected(m_fromDate < day->date() && day->date() < m_toDate);
        day->setSelected(day->date() == own);
    }
}

void ReportsCalendar::showOwnDate()
{
    m_monthChooser.setSelectedDate(ownDate());
}
