#pragma once

#include "features/reports/vo/DateInterval.h"

#include <QStringList>

/// The choices of the period bar: one, three or six months back until now, and a range of the coach's own.
namespace ReportPeriods {

inline constexpr int CUSTOM = 3;
inline constexpr int DEFAULT = 0;

/// The labels, in the order of the bar.
QStringList labels();
/// So many months back until `now`; on a day that the earlier month lacks, from its last day.
DateInterval monthsBack(int months, const QDateTime &now);
/// The preset of a choice other than the custom range.
DateInterval preset(int index, const QDateTime &now);

struct Choice
{
    int index = DEFAULT;
    DateInterval period;
};

/// A period whose days are those of a preset is that preset, freshly worked out; any other is the custom range.
Choice match(const DateInterval &period, const QDateTime &now);

} // namespace ReportPeriods
