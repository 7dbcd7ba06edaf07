/*
 * Supplies the instant that both ends of a period hold until set.
 */
#include "features/reports/vo/DateInterval.h"

QDateTime DateInterval::NOT_A_DATE()
{
    return QDateTime::fromMSecsSinceEpoch(1000);
}
