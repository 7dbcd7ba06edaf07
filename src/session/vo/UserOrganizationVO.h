#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// One organisation of an account that belongs to several.
struct UserOrganizationVO : BaseVO
{
    /// The user's role there, with which the login is repeated.
    double roleID = Ecma::NaN;
    QString parentName;
    QString name;

    const Properties &properties() const override;
};
