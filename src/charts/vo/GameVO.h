#pragma once

#include "base/reflections/BaseIdVO.h"

/// One exercise's levels on one training day. Its id is the exercise's.
struct GameVO : BaseIdVO
{
    double avgVal = Ecma::NaN;
    double maxRef = Ecma::NaN;
    double minRef = Ecma::NaN;
    double treatmentDay = Ecma::NaN;

    const Properties &properties() const override;
};

/// One dose of an exercise in a training session.
struct DoseVO : GameVO
{
    bool isZRT = false;
    double resultCodeId = Ecma::NaN;
    double orderInDose = Ecma::NaN;
    double trialLevel = Ecma::NaN;
    /// Set by `DosesVO::prepare`.
    bool isYellow = false;

    const Properties &properties() const override;
};
