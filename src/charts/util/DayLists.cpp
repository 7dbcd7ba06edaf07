/*
 * Turns server answers into day lists for the column charts. Both kinds take the same path: rows
 * that are not records are dropped, the rest is adjusted, and completed() puts empty days around
 * it; throughPlan() can then lengthen the result. Gaps between the server's own days are not
 * filled.
 */
#include "charts/util/DayLists.h"

#include "base/reflections/Ecma.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype LEAST_ITEMS = 27;
/// No training starts this late, and filling in the days before a wild number would never end.
constexpr int LATEST_FIRST_DAY = 1000;
/// Nor is any plan longer.
constexpr double LONGEST_PLAN = 1000;
constexpr double MOST_MINUTES = 110;

Value emptyIndexDay(double day)
{
    return Record{{"TrainingDay", day}, {"Index", 0}};
}

Value emptyTimeDay(double day)
{
    return Record{{"treatmentDay", day}, {"active", 0}, {"pause", 0}};
}

ValueList recordsOf(const Value &list)
{
    ValueList rows = list.list();
    rows.removeIf([](const Value &row) { return !row.isRecord(); });
    return rows;
}

ValueList completed(ValueList days, QLatin1StringView dayKey, Value (*emptyDay)(double))
{
    // Day 0 goes in first, so that the loop has a last item to count on from; an empty answer
    // gives days 0 to 26.
    days.prepend(emptyDay(0));
    // Appends before it tests, so a long list still gets its empty last day: days 1 to 30 become 0
    // to 31.
    do {
        days.append(emptyDay(days.constLast()[dayKey].toInt() + 1.0));
    } while (days.size() < LEAST_ITEMS);
    return days;
}

ValueList throughDay(ValueList days, QLatin1StringView dayKey, Value (*emptyDay)(double), double daysInPlan)
{
    // Written so that NaN, too, leaves the list as it is.
    if (days.isEmpty() || !(daysInPlan > 0))
        return days;
    // A plan of 40 days takes a list that ends on day 26 on to day 41; a plan of 20 adds nothing
    // to it.
    const double dayAfterPlan = std::min(std::floor(daysInPlan), LONGEST_PLAN) + 1;
    for (double day = days.constLast()[dayKey].toInt() + 1.0; day <= dayAfterPlan; ++day)
        days.append(emptyDay(day));
    return days;
}

Value roundedAndCapped(const Value &row)
{
    Record day = row.record();
    double active = row["active"].toNumber();
    double pause = row["pause"].toBool() ? row["pause"].toNumber() : 0;
    // Below one active minute both numbers keep their fractions.
    if (active >= 1) {
        active = Ecma::round(active);
        pause = Ecma::round(pause);
        day.set("active", active);
    }
    // Active 95.4 and pause 20.2 round to 95 and 20; their sum of 115 is over 110, so the pause
    // becomes 15. The active time itself is not cut.
    day.set("pause", active + pause > MOST_MINUTES ? std::max(0.0, MOST_MINUTES - active) : pause);
    return day;
}

} // namespace

ValueList IndexGraphUtil::afterGetIndexGraph(const Value &answer)
{
    constexpr QLatin1StringView dayKey("TrainingDay");

    ValueList days = recordsOf(answer.at(0));
    // A first day of 4 puts 3, 2 and 1 before it, counting down because each goes to the front.
    if (const int first = days.value(0)[dayKey].toInt(); first > 0 && first <= LATEST_FIRST_DAY) {
        for (int day = first - 1; day >= 1; --day)
            days.prepend(emptyIndexDay(day));
    }
    return completed(days, dayKey, emptyIndexDay);
}

ValueList IndexGraphUtil::throughPlan(ValueList days, double daysInPlan)
{
    return throughDay(std::move(days), QLatin1StringView("TrainingDay"), emptyIndexDay, daysInPlan);
}

ValueList TimeGraphUtil::afterGetTimeGraph(const Value &answer)
{
    ValueList days = recordsOf(answer);
    std::ranges::transform(days, days.begin(), roundedAndCapped);
    return completed(days, QLatin1StringView("treatmentDay"), emptyTimeDay);
}

ValueList TimeGraphUtil::throughPlan(ValueList days, double daysInPlan)
{
    return throughDay(std::move(days), QLatin1StringView("treatmentDay"), emptyTimeDay, daysInPlan);
}
