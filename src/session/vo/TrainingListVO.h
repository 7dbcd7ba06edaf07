#pragma once

#include "base/reflections/Ecma.h"
#include "session/vo/BaseTrainingVO.h"

/// The header of one training, as the details pages show it.
struct TrainingListVO : BaseTrainingVO
{
    double ageAtTraining = 0;
    double currentDay = Ecma::NaN;
    bool dataErrorForStartIndex = false;
    QString extTPlusChildren;
    QString extTPlusParent;
    double indexMax = 0;
    double indexStart = 0;
    QString parentContactName;
    QString parentOrgName;
    double parentRoleid = Ecma::NaN;
    double plannedNoOfSessionsPerWeek = Ecma::NaN;
    QDateTime referanceDate;
    QString result;
    double totalDaysInPlan = Ecma::NaN;

    double parentId() const override { return parentRoleid; }
    /// The number with which `trainedDaysDisplay` begins.
    double trainedDays() const override;
    /// The days trained out of those planned, as the server words it.
    QString trainedDaysDisplay() const override { return m_trainedDaysCount; }
    /// The day reached out of those planned, "12/25"; empty unless both are known.
    QString trainedDaysCount() const;

    const Properties &properties() const override;

private:
    QString m_trainedDaysCount = "0";
};
