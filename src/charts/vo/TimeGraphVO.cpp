/*
 * Names the fields of a day's training time in a table that is built on the first call and kept.
 */
#include "charts/vo/TimeGraphVO.h"

const Properties &TimeGraphVO::properties() const
{
    static const Properties table{
        {"active", &TimeGraphVO::active},
        {"pause", &TimeGraphVO::pause},
        {"treatmentDay", &TimeGraphVO::treatmentDay},
    };
    return table;
}
