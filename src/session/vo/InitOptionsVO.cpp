#include "session/vo/InitOptionsVO.h"

const Properties &InitOptionsMessageVO::properties() const
{
    static const Properties table{
        {"heading", &InitOptionsMessageVO::heading},
        {"messageText", &InitOptionsMessageVO::messageText},
    };
    return table;
}

const Properties &InitOptionsVO::properties() const
{
    static const Properties table{
        {"accessToSystems", &InitOptionsVO::accessToSystems},
        {"message", &InitOptionsVO::message},
        {"continueAfterMessage", &InitOptionsVO::continueAfterMessage},
    };
    return table;
}
