#include "session/vo/DaysStatusVO.h"

const Properties &DaysStatusVO::properties() const
{
    static const Properties table{
        {"currentStatus", &DaysStatusVO::currentStatus},
        {"daysThatCanBeAdded", &DaysStatusVO::daysThatCanBeAdded},
        {"totNoOfDays", &DaysStatusVO::totNoOfDays},
    };
    return table;
}
