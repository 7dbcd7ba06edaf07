#pragma once

#include "base/reflections/BaseVO.h"

/// How long a training is, and by how much it may still grow.
struct DaysStatusVO : BaseVO
{
    int currentStatus = 0;
    int daysThatCanBeAdded = 0;
    int totNoOfDays = 0;

    const Properties &properties() const override;
};
