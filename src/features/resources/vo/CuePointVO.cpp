/*
 * Maps a cue point's record to its fields, converting its time to whole seconds.
 */
#include "features/resources/vo/CuePointVO.h"

#include <cmath>

namespace {

// Reads `timeMs`, not `begin`: 12999 gives 12.999, cut to 12.
int secondsOf(const Value &raw)
{
    return Value(std::trunc(raw["timeMs"].toNumber() / 1000)).toInt();
}

} // namespace

const Properties &CuePointVO::properties() const
{
    static const Properties table{
        {"cuePointId", &CuePointVO::cuePointId},
        {"begin", &CuePointVO::begin, secondsOf},
        {"quiz", &CuePointVO::quiz},
        {"text", &CuePointVO::text},
    };
    return table;
}
