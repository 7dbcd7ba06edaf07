/*
 * Lists the fields of a training's setup by name, so that code working through `properties` can
 * reach them without knowing the type.
 */
#include "features/details/vo/TreatmentInfoVO.h"

const Properties &TreatmentInfoVO::properties() const
{
    // Built on the first call and shared by all instances, which works because a pointer to a
    // member names a field, not an object. A new field needs its own entry here to be reachable by
    // name.
    static const Properties table{
        {"activationDate", &TreatmentInfoVO::activationDate},
        {"basedOnTemplate", &TreatmentInfoVO::basedOnTemplate},
        {"daysInTemplate", &TreatmentInfoVO::daysInTemplate},
        {"endDate", &TreatmentInfoVO::endDate},
        {"hasZRT", &TreatmentInfoVO::hasZRT},
        {"hasMandatoryBreak", &TreatmentInfoVO::hasMandatoryBreak},
        {"languageCode", &TreatmentInfoVO::languageCode},
        {"plannedNoOfSessionsPerWeek", &TreatmentInfoVO::plannedNoOfSessionsPerWeek},
        {"programVersionId", &TreatmentInfoVO::programVersionId},
        {"treatmentId", &TreatmentInfoVO::treatmentId},
        {"hasZRTAddUp", &TreatmentInfoVO::hasZRTAddUp},
        {"zrtAddUpEnabled", &TreatmentInfoVO::zrtAddUpEnabled},
        {"hasForcedBreak", &TreatmentInfoVO::hasForcedBreak},
        {"forcedBreakEnabled", &TreatmentInfoVO::forcedBreakEnabled},
    };
    return table;
}
