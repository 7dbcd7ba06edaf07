/*
 * Condenses a trainee's sessions into what one calendar cell shows. `fill` takes the marks of
 * every date, since judging a full block means comparing the cell's date with the others, and
 * builds a fresh `Day` that replaces the old one, with `changed` emitted only if they differ.
 * Selection is kept apart, with its own signal, and a refill leaves it as it was.
 */
#include "features/details/calendar/TrainingCalendarVO.h"

#include "base/reflections/Ecma.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool isTrainedOnlyOn(QDate date, double treatmentDay, const QList<CalendarSessionVO> &marks)
{
    // A mark without a valid start time has no date to compare, so it does not break the block.
    return std::ranges::none_of(marks, [&](const CalendarSessionVO &mark) {
        return mark.treatmentDay == treatmentDay && mark.startTime().isValid() && mark.startTime().date() != date;
    });
}

} // namespace

void TrainingCalendarVO::fill(QDate date, bool enabled, const QList<CalendarSessionVO> &allMarks)
{
    Day day{.date = date, .enabled = enabled};
    m_lastSession.reset();
    double previous = 0;
    int changes = 0;
    for (const CalendarSessionVO &mark : allMarks) {
        if (!enabled || mark.startTime().date() != date)
            continue;
        if (!m_lastSession || mark.treatmentDay > m_lastSession->treatmentDay)
            m_lastSession = mark;
        // Compares neighbours, so it relies on the marks being in time order. Treatment days 4, 4,
        // 5 set `multipleLogins` at the second 4 and end with two changes, which makes
        // `multipleSessions` true.
        if (std::exchange(previous, mark.treatmentDay) == mark.treatmentDay)
            day.multipleLogins = true;
        else
            ++changes;
        // NaN would turn into 0 here, so it is tested on the original number and never listed.
        const int number = Ecma::toInt32(mark.treatmentDay);
        if (!std::isnan(mark.treatmentDay) && !day.treatmentDays.contains(number))
            day.treatmentDays.append(number);
    }
    day.multipleSessions = changes > 1;

    if (m_lastSession) {
        const double shown = m_lastSession->treatmentDay;
        day.oneFullBlock = !day.multipleSessions && isTrainedOnlyOn(date, shown, allMarks);
        day.isTreatmentOrKeyDay = !std::isnan(shown) || m_lastSession->keyDate;
        if (!std::isnan(shown) && shown != 0)
            day.treatmentDayText = Ecma::toString(shown);
    }
    if (std::exchange(m_day, day) != day)
        emit changed();
}

QString TrainingCalendarVO::numberStyle() const
{
    if (!enabled())
        return QStringLiteral("calendarDisabledNumbers");
    return multipleLogins() ? QStringLiteral("calendarNumbersMultipleSessions") : QStringLiteral("calendarNumbers");
}

void TrainingCalendarVO::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        emit selectionChanged();
}

void TrainingCalendarVO::setAutoSelected(bool autoSelected)
{
    if (std::exchange(m_autoSelected, autoSelected) != autoSelected)
        emit selectionChanged();
}
