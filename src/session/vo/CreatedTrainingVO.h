#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

#include <QString>

/// The credentials of a training login that has just been created. A log shows only its user name.
struct CreatedTrainingVO : BaseVO
{
    QString username;
    double treatmentID = Ecma::NaN;
    double roleID = Ecma::NaN;
    QString password;
    /// The program version, as text.
    QString productID;
    /// Worked out on the device; empty where the opener of the credentials dialog does not know it.
    QString estimatedEndDate;

    const Properties &properties() const override;
    QString toString() const override { return username; }
};
