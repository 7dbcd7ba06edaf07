#include "session/vo/CreatedTrainingVO.h"

const Properties &CreatedTrainingVO::properties() const
{
    static const Properties table{
        {"username", &CreatedTrainingVO::username},
        Property("treatmentID", &CreatedTrainingVO::treatmentID).remoteName("treatmentid"),
        Property("roleID", &CreatedTrainingVO::roleID).remoteName("roleid"),
        {"password", &CreatedTrainingVO::password},
        Property("productID", &CreatedTrainingVO::productID).remoteName("productid"),
    };
    return table;
}
