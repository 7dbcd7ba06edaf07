/*
 * Formats dates in local time and the default locale, and builds local dates from text. The
 * parsers split their text into fields, year first, which `fromFields` checks and joins; they
 * differ in the separator and in how they take a field that is no number. Text that makes no date
 * gives an invalid `QDateTime`.
 */
#include "base/util/DateUtil.h"

#include "base/reflections/Ecma.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

// "2024-05-xx" gives no date in the first case; in the second its day is 0, which rolls back to 30
// April.
enum class BadField { GivesNoDate, CountsAsZero };

QString format(const QDateTime &date, const QString &pattern)
{
    return QLocale().toString(date.toLocalTime(), pattern);
}

/// A field beyond its range rolls over into the next, so 30 February is a day in March.
QDateTime fromFields(const QStringList &date, const QStringList &time, BadField badField)
{
    constexpr double largestField = 99'999;

    if (date.size() < 3)
        return {};
    const QStringList texts = date.first(3) + time;
    std::array<int, 6> fields{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const double field = Ecma::toNumber(texts.value(qsizetype(i)));
        // The bound also keeps the seconds added below within an int: 99,999 in all three time
        // fields makes 366,096,339.
        if (std::abs(field) > largestField || (std::isnan(field) && badField == BadField::GivesNoDate))
            return {};
        fields.at(i) = Ecma::toInt32(field);
    }

    const auto [year, month, day, hours, minutes, seconds] = fields;
    // UTC has no clock changes, so the rollover is plain arithmetic, and only its outcome is read
    // as local time. For 2024-02-30, 1 February plus 29 days is 1 March.
    const QDateTime wallClock = QDateTime(QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1), {0, 0}, Qt::UTC)
                                    .addSecs(hours * 3600 + minutes * 60 + seconds);
    return wallClock.isValid() ? QDateTime(wallClock.date(), wallClock.time()) : QDateTime();
}

QDateTime fromDateTimeText(const QString &text, BadField badField)
{
    return fromFields(text.section('T', 0, 0).split('-'), text.section('T', 1, 1).split(':'), badField);
}

} // namespace

namespace DateUtil {

QString getTimeFormattedString(const QDateTime &date)
{
    return format(date, "HH:mm:ss");
}

QString getSessionTimeFormattedString(const QDateTime &date)
{
    return format(date, "HH:mm");
}

QString getShortDateFormattedString(const QDateTime &date)
{
    return format(date, "MMM d");
}

QString getSessionDateFormattedString(const QDateTime &date)
{
    return format(date, "dd/MM");
}

QString getDateTimeFormattedString(const QDateTime &date)
{
    // Beside the AM/PM marker, the hour is that of the 12-hour clock.
    return format(date, "dd/MM/yyyy   h:mm AP");
}

QDateTime clearTime(const QDateTime &date)
{
    return date.toLocalTime().date().startOfDay();
}

QDateTime clearSeconds(const QDateTime &date)
{
    return date.addSecs(-date.time().second());
}

bool isDaysEquals(const QDateTime &a, const QDateTime &b)
{
    // Two invalid dates would both have the null date and so compare equal, hence the check on
    // `a`.
    return a.isValid() && a.toLocalTime().date() == b.toLocalTime().date();
}

double getDaysCountBetweenDates(const QDateTime &a, const QDateTime &b)
{
    // Fractions of a day are kept, and the result is negative when `b` is the earlier.
    return double(a.msecsTo(b)) / DAY_MS;
}

QDateTime subtractMonth(const QDateTime &date, int months)
{
    // This clips instead of rolling over: 31 March less one month is the last day of February.
    return date.addMonths(-months);
}

QDateTime getDateFromString(const QString &text, const QString &separator)
{
    return fromFields(text.split(separator), {}, BadField::GivesNoDate);
}

QDateTime parseDate(const QString &text)
{
    return fromDateTimeText(text, BadField::GivesNoDate);
}

QDateTime isoStringToDate(const QString &text)
{
    return fromDateTimeText(text, BadField::CountsAsZero);
}

} // namespace DateUtil
