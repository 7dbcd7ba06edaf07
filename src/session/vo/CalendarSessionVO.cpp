#include "session/vo/CalendarSessionVO.h"

#include "base/util/DateUtil.h"

QDateTime CalendarSessionVO::startTime() const
{
    return DateUtil::isoStringToDate(startTimeISOString);
}

const Properties &CalendarSessionVO::properties() const
{
    static const Properties table{
        Property("isZRTSession", &CalendarSessionVO::isZRTSession).remoteName("isZrtSession"),
        {"startTimeISOString", &CalendarSessionVO::startTimeISOString},
        {"timeZone", &CalendarSessionVO::timeZone},
        {"treatmentDay", &CalendarSessionVO::treatmentDay},
        {"enabled", &CalendarSessionVO::enabled},
        {"keyDate", &CalendarSessionVO::keyDate},
    };
    return table;
}
