#pragma once

#include "charts/vo/TimeGraphVO.h"
#include "features/details/vo/TreatmentInfoVO.h"
#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "session/vo/CoachVO.h"
#include "session/vo/DaysStatusVO.h"
#include "session/vo/SettingsVO.h"
#include "session/vo/ViewVO.h"

/// What only a coach sees of a training: the data of the progress report and of the training's settings.
/// The settings page keeps what it has saved up to date through the references that are not const.
class CoachDataVO : public CountingViewVO
{
    Q_OBJECT

public:
    static constexpr int ALL_DATA_ELEMENTS_NUM = 7;

    explicit CoachDataVO(QObject *parent = nullptr);

    // Each of these setters counts one part
    const QList<CoachVO> &allCoaches() const { return m_parts.allCoaches; }
    void setAllCoaches(const QList<CoachVO> &coaches) { store(m_parts.allCoaches, coaches); }
    TreatmentInfoVO &currentTreatmentInfo() { return m_parts.treatmentInfo; }
    void setCurrentTreatmentInfo(const TreatmentInfoVO &info) { store(m_parts.treatmentInfo, info); }
    /// A signed percentage, in steps of 5.
    int currentWeight() const { return m_parts.weight; }
    void setCurrentWeight(int weight) { store(m_parts.weight, weight); }
    /// The weight that the server has since taken; counts nothing.
    void keepCurrentWeight(int weight) { m_parts.weight = weight; }
    SettingsVO &currentUserSettings() { return m_parts.userSettings; }
    void setCurrentUserSettings(const SettingsVO &settings) { store(m_parts.userSettings, settings); }
    DaysStatusVO &currentDaysStatus() { return m_parts.daysStatus; }
    void setCurrentDaysStatus(const DaysStatusVO &status) { store(m_parts.daysStatus, status); }
    /// The days as the server has them since; counts nothing.
    void keepDaysStatus(const DaysStatusVO &status);
    const QuestionnaireAnswerVO &questionnaireData() const { return m_parts.questionnaire; }
    void setQuestionnaireData(const QuestionnaireAnswerVO &answers) { store(m_parts.questionnaire, answers); }
    const QList<TimeGraphVO> &trainingDays() const { return m_parts.trainingDays; }
    void setTrainingDays(const QList<TimeGraphVO> &days) { store(m_parts.trainingDays, days); }

    /// In minutes, over the last three days; 0 until there are three.
    double currentAverageTrainingTime() const;

    // These two do not count, and so may arrive after the record is complete
    int trainingStatus() const { return m_parts.trainingStatus; }
    void setTrainingStatus(int status);
    /// The status to which the training can be moved: empty for none, null until that is known.
    QString newTrainingStatus() const { return m_parts.newTrainingStatus; }

    void setExtendedTrainings(const ValueList &plans);
    const ValueList &extendedPlans() const { return m_parts.extendedPlans; }
    const ValueList &extendedPlansPlus() const { return m_parts.extendedPlansPlus; }

    void reset() override;

signals:
    void trainingStatusChanged();
    void extendedPlansChanged();
    void daysStatusKept();

private:
    struct Parts
    {
        QList<CoachVO> allCoaches;
        TreatmentInfoVO treatmentInfo;
        int weight = 0;
        SettingsVO userSettings;
        DaysStatusVO daysStatus;
        QuestionnaireAnswerVO questionnaire;
        QList<TimeGraphVO> trainingDays;
        int trainingStatus = 0;
        QString newTrainingStatus;
        ValueList extendedPlans;
        ValueList extendedPlansPlus;
    };

    template <typename T>
    void store(T &part, const T &value)
    {
        part = value;
        countPart();
    }

    Parts m_parts;
};
