#pragma once

#include "base/reflections/BaseVO.h"

/// The settings of one user that stay on this device.
struct UserSettingsVO : BaseVO
{
    QByteArray iconByteArray; ///< A PNG image; empty for the default icon.
    int trainingFilters = 1;
    int firstDayOfWeek = 0;
    int colorSchemeId = 0;

    const Properties &properties() const override;
};
