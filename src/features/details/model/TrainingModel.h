#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/Clock.h"
#include "charts/vo/GamesGraphDataVO.h"
#include "charts/vo/SessionDosesVO.h"
#include "features/details/vo/CoachDataVO.h"
#include "features/details/vo/ExtendedTrainingInfo.h"
#include "features/details/vo/TrainingPlanVO.h"
#include "session/vo/TrainingFilters.h"
#include "session/vo/TrainingVO.h"

/// The coach's trainings, and the data of the one training whose details are open. The five records of view data
/// live for the whole run, and are emptied and filled in place.
class TrainingModel : public QObject, public Singleton<TrainingModel>
{
    Q_OBJECT

public:
    /// The trainee whose details the panel was last told to load; null for none.
    const QString &currentUserName() const { return m_currentUserName; }
    void setCurrentUserName(const QString &userName) { m_currentUserName = userName; }
    /// When that load began, on the scale of `Clock::elapsed`.
    Clock::Duration lastUpdateTime() const { return m_lastUpdateTime; }
    void setLastUpdateTime(Clock::Duration time) { m_lastUpdateTime = time; }
    /// The server has changed the training since it was loaded, so opening it again loads it afresh.
    bool isOutdated() const { return m_outdated; }
    void setOutdated(bool outdated) { m_outdated = outdated; }
    /// The day of the session-day page; 0 for the calendar's last.
    int currentTreatmentDay() const { return m_currentTreatmentDay; }
    void setCurrentTreatmentDay(int day) { m_currentTreatmentDay = day; }

    TrainingFilters trainingFilters() const { return m_trainingFilters; }
    void setTrainingFilters(TrainingFilters filters) { m_trainingFilters = filters; }
    /// As last loaded.
    const QList<TrainingVO> &trainingsList() const { return m_trainingsList; }
    void setTrainingsList(const QList<TrainingVO> &trainings) { m_trainingsList = trainings; }
    /// Those that the trainings list shows.
    const QList<TrainingVO> &trainingsDataProvider() const { return m_trainingsDataProvider; }
    void setTrainingsDataProvider(const QList<TrainingVO> &trainings)
    {
        m_trainingsDataProvider = trainings;
        emit trainingsDataProviderChanged();
    }
    /// The server's newer row of a training that it has changed takes the place of the old one in both lists.
    void replaceTraining(const TrainingVO &training);
    /// The list as the server has it since it started a training, asked for again while the list shows.
    void renewTrainingsList(const QList<TrainingVO> &trainings)
    {
        m_trainingsList = trainings;
        emit trainingsListRenewed();
    }

    ExtendedTrainingInfo *extendedTrainingInfo() { return &m_extendedTrainingInfo; }
    GamesGraphDataVO *gamesGraphDataVO() { return &m_gamesGraphDataVO; }
    SessionDosesVO *sessionDosesDataVO() { return &m_sessionDosesDataVO; }
    CoachDataVO *coachDataVO() { return &m_coachDataVO; }
    TrainingPlanVO *trainingPlanVO() { return &m_trainingPlanVO; }

signals:
    void trainingsDataProviderChanged();
    /// One row of `trainingsDataProvider` has been replaced where it stands.
    void trainingReplaced(int index);
    /// `trainingsList` holds the server's newer rows, which the list is to show in place of its own.
    void trainingsListRenewed();

private:
    friend class AppScope;
    TrainingModel() = default;

    QString m_currentUserName;
    Clock::Duration m_lastUpdateTime{};
    bool m_outdated = false;
    int m_currentTreatmentDay = 0;
    TrainingFilters m_trainingFilters;
    QList<TrainingVO> m_trainingsList;
    QList<TrainingVO> m_trainingsDataProvider;
    ExtendedTrainingInfo m_extendedTrainingInfo;
    GamesGraphDataVO m_gamesGraphDataVO;
    SessionDosesVO m_sessionDosesDataVO;
    CoachDataVO m_coachDataVO;
    TrainingPlanVO m_trainingPlanVO;
};
