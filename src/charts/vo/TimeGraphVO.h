#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// The training time of one day, in minutes.
struct TimeGraphVO : BaseVO
{
    double active = Ecma::NaN;
    double pause = Ecma::NaN;
    int treatmentDay = 0;

    const Properties &properties() const override;
};
