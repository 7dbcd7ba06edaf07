#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// One coach of the clinic.
struct CoachVO : BaseVO
{
    QString username;
    double roleid = Ecma::NaN;
    /// The organisation.
    QString parentname;
    /// The coach's full name.
    QString contactname;

    const Properties &properties() const override;
};
