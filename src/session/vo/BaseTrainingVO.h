#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// What a row of the trainings list and a training's header have in common.
struct BaseTrainingVO : BaseVO
{
    /// The trainee's user ID.
    QString userName = " ";
    double treatmentid = 0;
    double age = 0;
    /// The key that every operation on the training sends.
    double roleid = Ecma::NaN;
    QString coachName = "";
    double programVersionId = -1;
    double trainingStatus = -1;
    /// In minutes.
    double sessionLength = Ecma::NaN;
    double sessionsPerWeek = Ecma::NaN;
    /// The program version by which the details name the product.
    double product = -1;
    double daysUntilNextZrt = Ecma::NaN;

    /// Never below 0.
    virtual double indexImprovement() const;
    virtual double trainedDays() const { return m_trainedDays; }
    virtual double parentId() const { return m_parentId; }

    // Texts for display, in the current language
    virtual QString trainedDaysDisplay() const = 0;
    QString gender() const;
    QString trainingStatusDisplay() const;
    QString productName() const;
    QString formatedSessionLength() const;
    QString formatedSessionsPerWeek() const;

    const Properties &properties() const override;

private:
    QString m_gender;
    double m_indexImprovement = 0;
    double m_trainedDays = Ecma::NaN;
    double m_parentId = Ecma::NaN;
};
