#include "session/vo/UserOrganizationVO.h"

const Properties &UserOrganizationVO::properties() const
{
    static const Properties table{
        {"roleID", &UserOrganizationVO::roleID},
        {"parentName", &UserOrganizationVO::parentName},
        {"name", &UserOrganizationVO::name},
    };
    return table;
}
