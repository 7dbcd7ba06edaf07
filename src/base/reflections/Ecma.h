#pragma once

#include <QDateTime>
#include <QString>

#include <limits>

/// Numbers and dates as ECMAScript converts them, which is what the servers' data assumes.
namespace Ecma {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// The one safe way from a real number to an integer: cuts the fraction, wraps at 32 bits, and gives 0 for NaN.
int toInt32(double number);
/// Halves go upward: -2.5 gives -2.
double round(double number);

/// The shortest text that reads back as the number, with a point and no trailing zeros.
QString toString(double number);
/// The number that the whole text spells: 0 for a blank text, else NaN when it spells none.
double toNumber(QStringView text);
/// The whole or real number that the text begins with, else NaN.
double parseInt(QStringView text);
double parseFloat(QStringView text);

/// Reads "2017/09/29 14:30:00 UTC" (local time without the zone) and ISO 8601; else gives an invalid date.
QDateTime parseDate(const QString &text);

} // namespace Ecma
