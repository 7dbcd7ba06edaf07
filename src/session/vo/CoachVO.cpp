#include "session/vo/CoachVO.h"

const Properties &CoachVO::properties() const
{
    static const Properties table{
        {"username", &CoachVO::username},
        {"roleid", &CoachVO::roleid},
        {"parentname", &CoachVO::parentname},
        {"contactname", &CoachVO::contactname},
    };
    return table;
}
