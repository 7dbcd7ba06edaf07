#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

#include <QDateTime>

/// How a training is set up.
struct TreatmentInfoVO : BaseVO
{
    QDateTime activationDate;
    double basedOnTemplate = Ecma::NaN;
    double daysInTemplate = Ecma::NaN;
    QDateTime endDate;
    bool hasZRT = false;
    bool hasMandatoryBreak = false;
    QString languageCode;
    double plannedNoOfSessionsPerWeek = Ecma::NaN;
    double programVersionId = Ecma::NaN;
    double treatmentId = Ecma::NaN;
    /// Whether the add-up task of the progress indicator can be switched, and whether it is on.
    bool hasZRTAddUp = false;
    bool zrtAddUpEnabled = false;
    /// The same for forced breaks.
    bool hasForcedBreak = false;
    bool forcedBreakEnabled = false;

    const Properties &properties() const override;
};
