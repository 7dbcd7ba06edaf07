#pragma once

#include <QDateTime>

/// The period that a report is worked out for, from its first to its last instant, in local time.
struct DateInterval
{
    /// What a date that was not given becomes: one second after the epoch.
    static QDateTime NOT_A_DATE();

    QDateTime startDate = NOT_A_DATE();
    QDateTime endDate = NOT_A_DATE();

    /// Both ends are the same instants, to the millisecond.
    bool equals(const DateInterval *other) const
    {
        return other && other->startDate.toMSecsSinceEpoch() == startDate.toMSecsSinceEpoch()
               && other->endDate.toMSecsSinceEpoch() == endDate.toMSecsSinceEpoch();
    }
};
