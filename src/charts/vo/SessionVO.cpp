/*
 * Maps a trial's raw record to its fields.
 */
#include "charts/vo/SessionVO.h"

#include "base/util/DateUtil.h"

const Properties &SessionVO::properties() const
{
    // The time is parsed from the raw field dateTimeString. The exercise's id, the colour and the
    // number are not in the table, because SessionDosesVO sets them later.
    static const Properties table{
        {"time", &SessionVO::time},
        {"dateTime", &SessionVO::dateTime,
         [](const Value &raw) { return DateUtil::parseDate(raw["dateTimeString"].toString()); }},
        {"trialLevel", &SessionVO::trialLevel},
        {"errorLevel", &SessionVO::errorLevel},
    };
    return table;
}
