#include "features/reports/calendar/ReportCustomDateChooser.h"
#include "features/reports/vo/ReportPeriods.h"

#include "support/ScopedTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <ctime>

namespace {

class ReportsCalendarTest : public ScopedTest
{
protected:
    ReportsCalendarTest() { clock().setNow(QDateTime({2026, 3, 31}, {10, 15})); }

    /// Lets the chooser settle its dates and its calendars commit.
    void settle()
    {
        clock().advanceFrames(5);
        QCoreApplication::processEvents();
    }

    static TrainingCalendarVO *day(ReportsCalendar &calendar, QDate date)
    {
        for (TrainingCalendarVO *entry : calendar.days()) {
            if (entry->date() == date)
                return entry;
        }
        return nullptr;
    }

    /// The days of the grid that lie strictly inside the period.
    static QList<QDate> filled(ReportsCalendar &calendar)
    {
        QList<QDate> dates;
        for (const TrainingCalendarVO *entry : calendar.days()) {
            if (entry->autoSelected())
                dates.append(entry->date());
        }
        return dates;
    }
};

} // namespace

TEST_F(ReportsCalendarTest, PresetsCountMonthsBackAndPeriodsMapBackToThem)
{
    const QDateTime now = clock().now();
    EXPECT_EQ(ReportPeriods::preset(0, now).startDate, QDateTime({2026, 2, 28}, {10, 15}));
    EXPECT_EQ(ReportPeriods::preset(1, now).startDate, QDateTime({2025, 12, 31}, {10, 15}));
    EXPECT_EQ(ReportPeriods::monthsBack(1, QDateTime({2028, 3, 31}, {})).startDate.date(), QDate(2028, 2, 29));
    EXPECT_EQ(ReportPeriods::preset(2, QDateTime({2026, 8, 31}, {})).startDate.date(), QDate(2026, 2, 28));

    const struct
    {
        DateInterval period;
        int choice;
    } cases[] = {
        // Chosen by hand, a month back by days is the one-month choice.
        {{QDate(2026, 2, 28).startOfDay(), QDate(2026, 3, 31).startOfDay()}, 0},
        {{QDateTime({2025, 9, 30}, {8, 0}), QDateTime({2026, 3, 31}, {9, 0})}, 2},
        // Fetched for a month yesterday.
        {{QDateTime({2026, 2, 27}, {9, 0}), QDateTime({2026, 3, 30}, {9, 0})}, ReportPeriods::CUSTOM},
        {{QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 1).startOfDay()}, ReportPeriods::CUSTOM},
    };
    for (const auto &[period, choice] : cases) {
        const ReportPeriods::Choice matched = ReportPeriods::match(period, now);
        EXPECT_EQ(matched.index, choice) << period.startDate.toString().toStdString();
        const DateInterval expected = choice == ReportPeriods::CUSTOM ? period : ReportPeriods::preset(choice, now);
        EXPECT_TRUE(matched.period.equals(&expected)) << "a preset takes the current time";
    }
}

TEST_F(ReportsCalendarTest, ChoosesARangeThatAlwaysRunsForward)
{
    ReportCustomDateChooser chooser;
    settle();
    ReportsCalendar &from = *chooser.fromCalendar();
    ReportsCalendar &to = *chooser.toCalendar();
    EXPECT_EQ(chooser.fromDate(), QDate(2026, 2, 28).startOfDay()) << "a month back until now at first";
    EXPECT_EQ(from.fullMonth(), 2026 * 12 + 1);
    EXPECT_EQ(to.fullMonth(), 2026 * 12 + 2);

    chooser.resetDates(QDateTime({2026, 1, 10}, {9, 0}), QDateTime({2026, 1, 20}, {18, 0}));
    settle();
    EXPECT_EQ(to.fullMonth(), 2026 * 12);
    EXPECT_EQ(filled(from).size(), 9);
    EXPECT_TRUE(day(from, {2026, 1, 10})->selected());
    EXPECT_TRUE(day(to, {2026, 1, 20})->selected());

    QSignalSpy fromChanges(&from, &ReportsCalendar::fromDateChanged);
    from.onCalendarClick(day(from, {2026, 1, 25}));
    EXPECT_EQ(fromChanges.count(), 0) << "after the last day";
    to.onCalendarClick(day(to, {2026, 1, 5}));
    EXPECT_EQ(chooser.toDate(), QDate(2026, 1, 20).startOfDay()) << "before the first day";

    from.onCalendarClick(day(from, {2026, 1, 20}));
    settle();
    EXPECT_EQ(chooser.fromDate(), chooser.toDate()) << "one day is a range";
    EXPECT_EQ(chooser.fromDate(), QDate(2026, 1, 20).startOfDay());
    EXPECT_EQ(to.fromDate(), QDate(2026, 1, 20)) << "the other calendar follows";
    EXPECT_TRUE(filled(to).isEmpty());

    // Days of the neighbouring months take no taps, but are filled when they lie inside.
    chooser.resetDates(QDateTime({2025, 12, 20}, {}), QDateTime({2026, 1, 20}, {}));
    settle();
    EXPECT_TRUE(day(from, {2026, 1, 2})->autoSelected());
    EXPECT_TRUE(day(to, {2025, 12, 29})->autoSelected());
    to.onCalendarClick(day(to, {2025, 12, 29}));
    EXPECT_EQ(chooser.toDate(), QDate(2026, 1, 20).startOfDay());
    from.onCalendarClick(day(from, {2025, 12, 1}));
    settle();
    EXPECT_TRUE(day(from, {2026, 1, 2})->autoSelected()) << "after a tap too";
    EXPECT_TRUE(day(to, {2025, 12, 29})->autoSelected());

    // Another month shows, and the range stays.
    to.setFullMonth(2025 * 12 + 9);
    settle();
    EXPECT_TRUE(filled(to).isEmpty());
    EXPECT_EQ(chooser.toDate(), QDate(2026, 1, 20).startOfDay());
    EXPECT_EQ(to.monthChooser()->selectedDate(), QDate(2026, 1, 20)) << "the chooser names the calendar's own day";
}

/// Every shown day strictly between the two ends is filled, in both calendars, whatever months, time of day, time zone
/// or change of summer time lie between them.
TEST_F(ReportsCalendarTest, FillsEveryDayBetweenTheEnds)
{
    const struct
    {
        const char *zone;
        int summerOffset; ///< Hours from UTC on 1 July, to show that the zone is in force.
        QDate from;
        QTime fromTime;
        QDate to;
        QTime toTime;
    } cases[] = {
        {"Europe/Stockholm", 2, {2026, 11, 29}, {10, 29}, {2026, 12, 29}, {10, 29}},
        {"Europe/Stockholm", 2, {2026, 11, 1}, {0, 0}, {2026, 12, 29}, {0, 0}},
        {"UTC", 0, {2026, 11, 29}, {23, 30}, {2026, 12, 29}, {23, 59}},
        // The year's end, and February's in a leap year.
        {"Europe/Stockholm", 2, {2026, 12, 30}, {0, 0}, {2027, 1, 2}, {0, 0}},
        {"America/New_York", -4, {2028, 1, 31}, {22, 0}, {2028, 3, 1}, {1, 0}},
        // Summer time ends on 25 October and begins on 29 March in Stockholm, begins on 8 March in New York and on
        // 27 September in Auckland.
        {"Europe/Stockholm", 2, {2026, 10, 20}, {0, 0}, {2026, 11, 2}, {0, 0}},
        {"Europe/Stockholm", 2, {2026, 3, 28}, {23, 0}, {2026, 4, 1}, {0, 30}},
        {"America/New_York", -4, {2026, 2, 26}, {12, 0}, {2026, 3, 9}, {0, 0}},
        {"Pacific/Auckland", 12, {2026, 9, 20}, {0, 0}, {2026, 10, 3}, {23, 0}},
    };
    const QByteArray zone = qgetenv("TZ");
    for (const auto &[name, summerOffset, from, fromTime, to, toTime] : cases) {
        qputenv("TZ", name);
        tzset();
        ASSERT_EQ(QDateTime({2026, 7, 1}, {12, 0}).offsetFromUtc(), summerOffset * 3600) << name;
        ReportCustomDateChooser chooser;
        chooser.resetDates(QDateTime(from, fromTime), QDateTime(to, toTime));
        settle();
        for (ReportsCalendar *calendar : {chooser.fromCalendar(), chooser.toCalendar()}) {
            for (const TrainingCalendarVO *day : calendar->days()) {
                EXPECT_EQ(day->autoSelected(), from < day->date() && day->date() < to)
                    << name << ' ' << day->date().toString(Qt::ISODate).toStdString() << " in "
                    << from.toString(Qt::ISODate).toStdString() << ".." << to.toString(Qt::ISODate).toStdString();
            }
        }
        EXPECT_EQ(chooser.fromDate(), from.startOfDay()) << name;
        EXPECT_EQ(chooser.toDate(), to.startOfDay()) << name;
    }
    qputenv("TZ", zone);
    tzset();
}
