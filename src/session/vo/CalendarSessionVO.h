#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// One session in a trainee's calendar.
struct CalendarSessionVO : BaseVO
{
    double isZRTSession = Ecma::NaN;
    QString startTimeISOString;
    double timeZone = Ecma::NaN;
    /// Several sessions can share a training day.
    double treatmentDay = Ecma::NaN;
    bool enabled = true;
    bool keyDate = false;

    /// Local time; invalid when the text names none.
    QDateTime startTime() const;

    const Properties &properties() const override;
};
