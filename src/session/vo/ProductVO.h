#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"
#include "base/reflections/EnumVO.h"

/// A training template of an edition, with which a coach may start trainings.
struct ProductVO : BaseVO
{
    double daysInPlan = Ecma::NaN;
    bool inheritedSetting = false;
    QString languageCode;
    double programVersionID = Ecma::NaN;
    /// How many IDs may still be created: a number, or a key of the string table.
    QString quota;
    double relatedToTemplateID = Ecma::NaN;
    /// Sent as the template of a new training.
    double treatmentID = Ecma::NaN;
    double sessionLength = Ecma::NaN;
    QString productCode;
    /// These two are set on the device, for the product's tile.
    bool selected = false;
    bool shortDescription = false;

    const EnumVO &productType() const;

    const Properties &properties() const override;
    QString toString() const override;
};
