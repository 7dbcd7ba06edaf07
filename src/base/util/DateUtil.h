#pragma once

#include <QDateTime>

/// Local dates: their display forms, the servers' date texts, and calendar steps.
/// An invalid `QDateTime` means "no date" and is shown as the empty text.
namespace DateUtil {

inline constexpr qint64 MINUTE_MS = 60'000;
inline constexpr qint64 HOUR_MS = 60 * MINUTE_MS;
inline constexpr qint64 HALF_HOUR_MS = HOUR_MS / 2;
inline constexpr qint64 DAY_MS = 24 * HOUR_MS;
inline constexpr qint64 WEEK_MS = 7 * DAY_MS;

/// "13:05:42"
QString getTimeFormattedString(const QDateTime &date);
/// "13:05"
QString getSessionTimeFormattedString(const QDateTime &date);
/// "Mar 5"
QString getShortDateFormattedString(const QDateTime &date);
/// "05/03"
QString getSessionDateFormattedString(const QDateTime &date);
/// "05/03/2016   1:05 PM", on the 12-hour clock.
QString getDateTimeFormattedString(const QDateTime &date);

QDateTime clearTime(const QDateTime &date);
/// Keeps the milliseconds.
QDateTime clearSeconds(const QDateTime &date);
bool isDaysEquals(const QDateTime &a, const QDateTime &b);
/// With its fraction; negative when `b` is earlier.
double getDaysCountBetweenDates(const QDateTime &a, const QDateTime &b);
/// Lands on the last day of a month that is too short.
QDateTime subtractMonth(const QDateTime &date, int months);

/// Midnight of "2016-03-05", with any separator.
QDateTime getDateFromString(const QString &text, const QString &separator);
/// "2016-03-05T13:05:42". Missing time fields count as 0; a field that is no number gives no date.
QDateTime parseDate(const QString &text);
/// As `parseDate`, but a field that is no number (such as seconds with a zone letter) counts as 0.
QDateTime isoStringToDate(const QString &text);

} // namespace DateUtil
