#pragma once

#include "base/reflections/Ecma.h"
#include "session/vo/BaseTrainingVO.h"

/// One row of a coach's trainings list.
struct TrainingVO : BaseTrainingVO
{
    double daysInPlan = Ecma::NaN;
    double ageAtTraining = Ecma::NaN;
    QDateTime latestSyncDate;
    double startIndex = Ecma::NaN;
    double maxIndex = Ecma::NaN;
    double zrtwm = Ecma::NaN;
    double zrtfi = Ecma::NaN;
    double zrtMath = Ecma::NaN;
    QDateTime referenceDate;
    bool ongoing = false;
    bool ownTraining = false;
    bool completed = false;
    bool extended = false;
    bool canceled = false;

    double indexImprovement() const override;
    /// "12/25"
    QString trainedDaysDisplay() const override;

    const Properties &properties() const override;
};
