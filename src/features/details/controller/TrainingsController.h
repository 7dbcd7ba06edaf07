#pragma once

#include "base/platform/AppScope.h"
#include "features/details/controller/RecordLoad.h"
#include "session/business/Requests.h"

#include <optional>

/// Loads the coach's trainings and one training's data into `TrainingModel`, and sends the changes to a training.
///
/// A loader resets its record first and marks it as failed when a request fails. No handler of a change is called
/// once another training has been opened.
class TrainingsController : public Singleton<TrainingsController>
{
public:
    /// Forgets every training, as at a logout.
    void reset();

    // The list
    void loadTrainings(bool getClinicsTrainings, const Handlers<NoData> &handlers, const QString &search = "");
    /// Keeps the list's filter among the user's settings on this device.
    void saveTrainingFilters();

    // The pages of the open training
    void loadTrainingData(const QString &userName);
    void loadGamesGraphData(const QString &userName);
    /// Loads the current treatment day, or else the calendar's last.
    void loadSessionDosesData(const QString &userName);
    void loadDaysTrainingData(int treatmentDay, const QString &trainee);
    void getDataForCoach(const QString &userName);
    void getTrainingPlanData(const QString &userName);

    using Loader = void (TrainingsController::*)(const QString &userName);
    /// Runs a later page's loader as soon as the first page's data is there. If that fails, so does `record`.
    void loadAfterFirstPage(ViewVO *record, Loader loader);
    /// The name under which the open training is asked for.
    static QString traineeName();

    /// The server's weight on the steps of the weight control: a multiple of 5 from -30 to 30.
    static int snapWeight(double weight);

    // Changes to the open training
    void setRoleTimeZone(int roleId, int timezone, Handlers<Value> handlers);
    void setTreatmentSetting(const QString &userName, const QString &setting, bool value, Handlers<Value> handlers);
    /// Sends the birth date and the sex that the coach data holds.
    void changeTrainingCredentials(Handlers<Value> handlers);
    /// Moves the training to the status that the server proposed. The pages then show the server's figures.
    void setTrainingStatus(double roleId, Handlers<Value> handlers);
    void setTrainingWeight(int trainingRoleId, int weightPercent, bool reduceWeight, Handlers<Value> handlers);
    void setRolePassword(const QString &roleId, const QString &password, Handlers<Value> handlers);
    /// A plus extension starts a second training, whose credentials are then shown, and the list is asked for again
    /// as it was last asked for, so that it holds the new training. After a plain one the training's list row is asked
    /// for again. Either way the training's record, days, status and plans are too, as after added days and a new
    /// status.
    void extendTraining(int roleId, double planId, bool isExtendPlus, Handlers<Value> handlers);
    void addTrainingDays(int roleId, int days, Handlers<Value> handlers);
    void removeExerciseFromTraining(int roleId, int gameId, Handlers<Value> handlers);
    void setMandatoryBreakSettings(int roleId, Handlers<Value> handlers);

    // Documents by e-mail
    void generateTrainingPlanPdf(const QString &userName, bool showCheckMarks);
    void generateProgressReportPdf(const QString &userName);

private:
    friend class AppScope;
    TrainingsController();

    template <typename Data>
    void save(EventType<Data, Value> type, std::type_identity_t<Data> data, Handlers<Value> handlers);
    /// Without the list's row, where the whole list is asked for again.
    void reloadChanged(int roleId, bool withListRow);
    void reloadListRow(int roleId);
    void reloadList(int roleId);

    RecordLoad m_firstPage;
    RecordLoad m_gamesGraphs;
    RecordLoad m_sessionDay;
    RecordLoad m_coachData;
    RecordLoad m_plan;
    std::optional<TrainingsListRequest> m_listRequest; ///< The one that the list was last loaded by.
    CallScope m_listRow;
    CallScope m_waitingPage;
};
