/*
 * Lays out one month of training sessions as a grid of whole weeks and reports which treatment day
 * the user picks. Changes to the marks, the month or the first weekday call invalidate(), which
 * gathers them into one queued commit that refills the day objects. A click on a day with one
 * session selects it directly, while several sessions open a callout to choose from. Months count
 * from 0 here and are raised by one for QDate.
 */
#include "features/details/calendar/TrainingCalendarLight.h"

#include "base/platform/Clock.h"
#include "session/model/MainModel.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace {

constexpr int WEEK = TrainingCalendarLight::DAYS_IN_WEEK;

int wrapToWeek(int days)
{
    // The remainder of a negative number is negative in C++: -3 gives -3, then 4 after the shift,
    // so the result stays within 0 to 6.
    return (days % WEEK + WEEK) % WEEK;
}

QDate latestDate(const QList<CalendarSessionVO> &marks)
{
    // Takes the last mark in the list with a valid start, which is the latest only if the marks
    // are in order of time. Without one, today is used.
    for (const CalendarSessionVO &mark : std::views::reverse(marks)) {
        if (const QDateTime start = mark.startTime(); start.isValid())
            return start.date();
    }
    return Clock::instance()->now().date();
}

} // namespace

TrainingCalendarLight::TrainingCalendarLight(QObject *parent)
    : QObject(parent)
{
    const QDate today = Clock::instance()->now().date();
    m_month = today.month() - 1;
    m_year = today.year();
}

void TrainingCalendarLight::setCalendarMarks(const QList<CalendarSessionVO> &marks)
{
    m_marks = marks;
    closeCallout();
    if (m_setDateByMarks) {
        const QDate latest = latestDate(marks);
        setMonthAndYear(latest.month() - 1, latest.year());
    }
    // Needed even after the month was set, since an unchanged month returns early without a
    // commit.
    invalidate();
}

void TrainingCalendarLight::setFullMonth(int fullMonth)
{
    // Months are counted through from year 0: 24299 is December 2024 and 24300 is January 2025.
    setMonthAndYear(fullMonth % MONTHS_IN_YEAR, fullMonth / MONTHS_IN_YEAR);
}

void TrainingCalendarLight::setMonthAndYear(int month, int year)
{
    if ((month == m_month && year == m_year) || !QDate::isValid(year, month + 1, 1))
        return;
    m_month = month;
    m_year = year;
    invalidate();
    emit monthChanged();
}

void TrainingCalendarLight::setFirstDayOfWeek(int day)
{
    m_firstDayOfWeek = wrapToWeek(day);
    invalidate();
}

QString TrainingCalendarLight::getMonthYear() const
{
    const QString name = MainModel::localized("month_" + QString::number(m_month + 1));
    return (name + ' ' + QString::number(m_year)).toUpper();
}

QStringList TrainingCalendarLight::daysNames() const
{
    QStringList names;
    for (const char *key : {"sun", "mon", "tue", "wed", "thu", "fri", "sat"})
        names.append(MainModel::localized(key));
    // The names start with Sunday as 0, so a first day of 1 moves Monday to the front.
    std::ranges::rotate(names, names.begin() + m_firstDayOfWeek);
    return names;
}

void TrainingCalendarLight::onCalendarClick(TrainingCalendarVO *day)
{
    // A day without sessions matches neither case, and the click does nothing.
    const QList<int> &treatmentDays = day->treatmentDays();
    if (treatmentDays.size() == 1) {
        emit calloutItemSelect(treatmentDays.first());
    } else if (treatmentDays.size() > 1) {
        m_calloutDays = treatmentDays;
        m_isCalloutOpen = true;
        emit calloutChanged();
    }
}

void TrainingCalendarLight::pickFromCallout(int treatmentDay)
{
    closeCallout();
    emit calloutItemSelect(treatmentDay);
}

void TrainingCalendarLight::closeCallout()
{
    if (std::exchange(m_isCalloutOpen, false))
        emit calloutChanged();
}

void TrainingCalendarLight::invalidate()
{
    // A commit already in the queue will see the latest values, so several changes in a row cost
    // one refill.
    if (std::exchange(m_isCommitPending, true))
        return;
    const auto commit = [this] {
        // Cleared first, so that a change made during the commit can queue another.
        m_isCommitPending = false;
        commitProperties();
        emit committed();
    };
    QMetaObject::invokeMethod(this, commit, Qt::QueuedConnection);
}

void TrainingCalendarLight::commitProperties()
{
    // Until marks have been set, there is nothing to fill the days with.
    if (!m_marks)
        return;
    QDate date = getStartDay();
    updateProviderLength(date.daysTo(getEndDay()));
    for (TrainingCalendarVO *day : days()) {
        day->fill(date, date.month() == m_month + 1, *m_marks);
        date = date.addDays(1);
    }
}

void TrainingCalendarLight::turnBy(int months)
{
    setFullMonth(fullMonth() + months);
    emit dateNavigated();
}

QDate TrainingCalendarLight::getStartDay() const
{
    const QDate first = firstOfMonth();
    // If the month begins on a Wednesday (3) and weeks on Monday (1), the grid starts two days
    // earlier.
    return first.addDays(-wrapToWeek(first.dayOfWeek() - m_firstDayOfWeek));
}

QDate TrainingCalendarLight::getEndDay() const
{
    const QDate next = firstOfMonth().addMonths(1);
    // This is the day after the grid's last one. If the next month begins on a Saturday and weeks
    // on Monday, it is two days later, so the last week is complete.
    return next.addDays(wrapToWeek(m_firstDayOfWeek - next.dayOfWeek()));
}

void TrainingCalendarLight::updateProviderLength(qint64 count)
{
    // Loops over a copy of the surplus days, so removing them from the provider does not disturb
    // the loop.
    for (TrainingCalendarVO *spare : days().mid(count)) {
        m_datesProvider.remove(spare);
        spare->deleteLater();
    }
    while (m_datesProvider.rowCount() < count)
        m_datesProvider.append(new TrainingCalendarVO(this));
}
