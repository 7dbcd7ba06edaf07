/*
 * Names the settings in one table, built at the first call and shared by every object of this
 * type.
 */
#include "base/storage/UserSettingsVO.h"

const Properties &UserSettingsVO::properties() const
{
    static const Properties table{
        {"iconByteArray", &UserSettingsVO::iconByteArray},
        {"trainingFilters", &UserSettingsVO::trainingFilters},
        {"firstDayOfWeek", &UserSettingsVO::firstDayOfWeek},
        {"colorSchemeId", &UserSettingsVO::colorSchemeId},
    };
    return table;
}
