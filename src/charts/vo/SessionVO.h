#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

#include <QRgb>

/// One trial of one exercise on one day.
struct SessionVO : BaseVO
{
    double time = Ecma::NaN;
    /// Local time.
    QDateTime dateTime;
    double trialLevel = Ecma::NaN;
    /// 0 for a success, 1 for a near miss, 2 for a miss.
    int errorLevel = 0;

    // Given when the day's list is stored; see `SessionDosesVO`.
    int gameId = 0;
    QRgb color = 0;
    /// From 1.
    int orderInDose = 0;

    bool isYellow() const { return errorLevel == 1; }

    const Properties &properties() const override;
};
