/*
 * Checks which days the training calendar shows, how it marks them and what a click on them does.
 * Both tests set up a calendar, read its days through committedDays and compare them with a table.
 * The first varies month and week start, the second the sessions that fall on a date.
 */
#include "features/details/calendar/TrainingCalendarLight.h"

#include "base/reflections/Ecma.h"
#include "support/ScopedTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace {

// An empty date stays empty instead of turning into a bare time, which gives a mark without a
// start.
CalendarSessionVO mark(const QString &date, double treatmentDay)
{
    CalendarSessionVO session;
    session.startTimeISOString = date.isEmpty() ? date : date + "T10:00:00";
    session.treatmentDay = treatmentDay;
    return session;
}

// Pending events run before the days are read, so that work the setters left to the event loop is
// done.
QList<TrainingCalendarVO *> committedDays(const TrainingCalendarLight &calendar)
{
    QCoreApplication::processEvents();
    return calendar.days();
}

class TrainingCalendarTest : public ScopedTest
{
};

} // namespace

TEST_F(TrainingCalendarTest, ShowsWholeWeeks)
{
    const struct
    {
        int year, month, firstDayOfWeek;
        QDate first, last;
    } cases[] = {{2026, 2, 0, {2026, 2, 1}, {2026, 2, 28}},
                 {2026, 2, 1, {2026, 1, 26}, {2026, 3, 1}},
                 {2025, 8, 6, {2025, 7, 26}, {2025, 9, 5}},
                 {2026, 6, 3, {2026, 5, 27}, {2026, 6, 30}}};

    TrainingCalendarLight calendar;
    calendar.setFirstDayOfWeek(0);
    EXPECT_TRUE(committedDays(calendar).isEmpty());
    // Even an empty list of marks has to be set before there are days to show.
    calendar.setCalendarMarks({});
    for (const auto &[year, month, firstDayOfWeek, first, last] : cases) {
        // Months are counted through from year 0 with January as 0: February 2026 is 12 * 2026 + 1
        // = 24313.
        calendar.setFullMonth(12 * year + month - 1);
        calendar.setFirstDayOfWeek(firstDayOfWeek);
        const QList<TrainingCalendarVO *> days = committedDays(calendar);
        EXPECT_EQ(days.first()->date(), first);
        EXPECT_EQ(days.last()->date(), last);
        EXPECT_EQ(days.last()->enabled(), last.month() == month);
    }
    EXPECT_EQ(calendar.daysNames().first(), "wed");
}

TEST_F(TrainingCalendarTest, MarksEachDayByItsSessions)
{
    TrainingCalendarLight calendar;
    calendar.setDateByMarks(true);
    calendar.setCalendarMarks({mark("2026-02-01", 0), mark("2026-02-02", 5), mark("2026-02-02", 5),
                               mark("2026-02-03", 6), mark("2026-02-04", 6), mark("2026-02-05", 7),
                               mark("2026-02-05", 8), mark("2026-02-06", Ecma::NaN), mark("", 9)});
    const QList<TrainingCalendarVO *> days = committedDays(calendar);
    ASSERT_EQ(days.first()->date(), QDate(2026, 2, 1)) << "The last mark with a start time sets the month";

    // Row i belongs to February i + 1. Two sessions of treatment day 5 on one date are multiple
    // logins, while days 7 and 8 on one date are multiple sessions and show 8.
    const struct
    {
        const char *text;
        bool filled, oneFullBlock, multipleLogins, multipleSessions;
    } expected[] = {{"", true, true, true, false},    {"5", true, true, true, false},  {"6", true, false, false, false},
                    {"6", true, false, false, false}, {"8", true, false, false, true}, {"", false, true, false, false}};
    for (int i = 0; const auto &[text, filled, oneFullBlock, multipleLogins, multipleSessions] : expected) {
        SCOPED_TRACE(i);
        const TrainingCalendarVO *day = days.at(i++);
        EXPECT_EQ(day->treatmentDayText(), text);
        EXPECT_EQ(day->calcIsTreatmentOrKeyDay(), filled);
        EXPECT_EQ(day->oneFullBlock(), oneFullBlock);
        EXPECT_EQ(day->multipleLogins(), multipleLogins);
        EXPECT_EQ(day->multipleSessions(), multipleSessions);
    }

    const QSignalSpy picks(&calendar, &TrainingCalendarLight::calloutItemSelect);
    // February 21 has no mark and February 5 has two treatment days, so the one pick is day 5 of
    // February 2. The double day fills the callout with 7 and 8.
    calendar.onCalendarClick(days.at(20));
    calendar.onCalendarClick(days.at(1));
    calendar.onCalendarClick(days.at(4));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.first().first().toInt(), 5);
    EXPECT_EQ(calendar.calloutDays(), (QList{7, 8}));
}
