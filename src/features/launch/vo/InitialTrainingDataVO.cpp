/*
 * Ties the name of each field of the launch record to its member, for the reflection code in the
 * base class.
 */
#include "features/launch/vo/InitialTrainingDataVO.h"

const Properties &InitialTrainingDataVO::properties() const
{
    using VO = InitialTrainingDataVO;
    // Built on the first call and shared by all records, which works because it holds member
    // pointers and no values.
    static const Properties table{
        {"userName", &VO::userName},
        {"passwd", &VO::passwd},
        {"templateId", &VO::templateId},
        {"backgroundClass", &VO::backgroundClass},
        {"programType", &VO::programType},
        {"noltServerUrl", &VO::noltServerUrl},
        {"wexoUrls", &VO::wexoUrls},
        {"token", &VO::token},
        {"language", &VO::language},
        {"onlineUrl", &VO::onlineUrl},
        {"programVersion", &VO::programVersion},
    };
    return table;
}
