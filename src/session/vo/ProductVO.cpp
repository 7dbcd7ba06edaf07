#include "session/vo/ProductVO.h"

#include "session/util/ProductHelper.h"

const EnumVO &ProductVO::productType() const
{
    return ProductHelper::getProductTypeByProgramVersion(programVersionID);
}

const Properties &ProductVO::properties() const
{
    static const Properties table{
        {"daysInPlan", &ProductVO::daysInPlan},
        {"inheritedSetting", &ProductVO::inheritedSetting},
        {"languageCode", &ProductVO::languageCode},
        {"programVersionID", &ProductVO::programVersionID},
        {"quota", &ProductVO::quota},
        {"relatedToTemplateID", &ProductVO::relatedToTemplateID},
        {"treatmentID", &ProductVO::treatmentID},
        {"sessionLength", &ProductVO::sessionLength},
        {"productCode", &ProductVO::productCode},
        {"selected", &ProductVO::selected},
        {"shortDescription", &ProductVO::shortDescription},
    };
    return table;
}

QString ProductVO::toString() const
{
    return productType().display;
}
