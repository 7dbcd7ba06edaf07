/*
 * Names the fields of both records for lookup by name, as GameChart does with its points. Each
 * table is built on the first call and then shared by all objects of its type.
 */
#include "charts/vo/GameVO.h"

const Properties &GameVO::properties() const
{
    static const Properties table{
        Property("id", &GameVO::id).remoteName("gameID"),
        {"avgVal", &GameVO::avgVal},
        {"maxRef", &GameVO::maxRef},
        {"minRef", &GameVO::minRef},
        {"treatmentDay", &GameVO::treatmentDay},
    };
    return table;
}

const Properties &DoseVO::properties() const
{
    // The base table comes first, so a dose has the fields of GameVO as well. The call must stay
    // qualified: a plain properties() would call this very function again.
    static const Properties table = GameVO::properties()
                                    + Properties{
                                        {"isZRT", &DoseVO::isZRT},
                                        {"resultCodeId", &DoseVO::resultCodeId},
                                        {"orderInDose", &DoseVO::orderInDose},
                                        {"trialLevel", &DoseVO::trialLevel},
                                        {"isYellow", &DoseVO::isYellow},
                                    };
    return table;
}
