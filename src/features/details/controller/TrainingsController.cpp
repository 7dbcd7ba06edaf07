/*
 * Fetches the list of trainings and the pages of the open one, and stores the answers in
 * `TrainingModel`. A page loader resets its record first, which drops answers still under way for
 * it, and then requests the parts through that record's `RecordLoad`. The first page has to come
 * before some others: the coach page needs its role id and the session page its calendar.
 * `loadAfterFirstPage` provides that order by holding a loader back until the first page is
 * complete.
 */
#include "features/details/controller/TrainingsController.h"

#include "base/storage/StorageManager.h"
#include "charts/business/GraphEvents.h"
#include "charts/util/DayLists.h"
#include "features/details/business/TrainingEvents.h"
#include "features/details/model/TrainingModel.h"
#include "features/questionnaire/business/QuestionnaireCommands.h"
#include "session/model/MainModel.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace CommandEvent;

namespace {

TrainingModel *model()
{
    return TrainingModel::instance();
}

} // namespace

// Each `RecordLoad` keeps a plain pointer to its record and listens to it, so the model's records
// have to outlive this controller and must not be swapped for new ones.
TrainingsController::TrainingsController()
    : m_firstPage(model()->extendedTrainingInfo())
    , m_gamesGraphs(model()->gamesGraphDataVO())
    , m_sessionDay(model()->sessionDosesDataVO())
    , m_coachData(model()->coachDataVO())
    , m_plan(model()->trainingPlanVO())
{
}

void TrainingsController::reset()
{
    model()->setCurrentUserName({});
    model()->setCurrentTreatmentDay(0);
    model()->setOutdated(false);
    model()->extendedTrainingInfo()->reset();
    model()->gamesGraphDataVO()->reset();
    model()->sessionDosesDataVO()->reset();
    model()->trainingPlanVO()->reset();
    model()->coachDataVO()->reset();
    model()->setTrainingFilters(TrainingFilters());
    model()->setTrainingsList({});
    model()->setTrainingsDataProvider({});
    // Without a remembered request `reloadList` does nothing, and resetting the scope below drops
    // a list or row refresh still under way.
    m_listRequest.reset();
    m_listRow.reset();
}

void TrainingsController::loadTrainings(bool getClinicsTrainings, const Handlers<NoData> &handlers,
                                        const QString &search)
{
    // A refresh asked for earlier could otherwise arrive after this list and overwrite it with
    // older rows.
    m_listRow.reset();
    m_listRequest = {.getClinicsTrainings = getClinicsTrainings, .searchForTraining = search, .includeCanceled = true};
    // The rows are stored before the caller's handler runs, so the handler can already read them
    // from the model.
    const auto store = [onLoaded = handlers.success](const QList<TrainingVO> &trainings) {
        model()->setTrainingsList(trainings);
        onLoaded({});
    };
    Commands::runEvent(
        GET_TRAININGS_LIST, *m_listRequest,
        {.context = handlers.context, .success = store, .fault = handlers.fault, .dropped = handlers.dropped});
}

void TrainingsController::saveTrainingFilters()
{
    const MainModel *session = MainModel::instance();
    const auto user = session->user();
    // Without a user or loaded settings there is nothing to attach the filter to, and nothing is
    // written.
    if (!user || !user->userSettings)
        return;
    user->userSettings->trainingFilters = model()->trainingFilters().filter();
    StorageManager::instance()->saveUserSettings(session->credentials().userName, *user->userSettings);
}

void TrainingsController::loadTrainingData(const QString &userName)
{
    ExtendedTrainingInfo *info = model()->extendedTrainingInfo();
    // 0 means that no day is chosen. A day left from the previous training would otherwise decide
    // what `loadSessionDosesData` asks for.
    model()->setCurrentTreatmentDay(0);
    model()->setOutdated(false);
    // Has to precede the requests: a reset after them would drop their answers too.
    info->reset();
    m_firstPage.require(GET_CALENDAR_DATA, userName,
                        [info](const QList<CalendarSessionVO> &sessions) { info->setTrainingCalendarData(sessions); });
    m_firstPage.require(GET_ZRT_DATA, userName,
                        [info](const QList<ZRTDataItemVO> &results) { info->setTrainingZRTRawData(results); });
    m_firstPage.require(GET_INDEX_GRAPH_DATA, userName, [info](const Value &answer) {
        info->setIndexGraphData(IndexGraphUtil::afterGetIndexGraph(answer));
    });
    m_firstPage.require(GET_TIME_GRAPH_DATA, userName, [info](const Value &answer) {
        info->setTimeGraphData(TimeGraphUtil::afterGetTimeGraph(answer));
    });
    m_firstPage.require(GET_TRAINING_DATA, userName, [info](const std::optional<TrainingListVO> &training) {
        // An answer without a training still stores a default one, so this part is set either way.
        info->setTrainingData(training.value_or(TrainingListVO()));
    });
}

// Only one page waits at a time: a new call gives up the wait of the one before. While waiting,
// each change or failure of the first page runs this function again, which then loads, fails the
// record or goes on waiting.
void TrainingsController::loadAfterFirstPage(ViewVO *record, Loader loader)
{
    const ExtendedTrainingInfo *info = model()->extendedTrainingInfo();
    const QObject *waiting = m_waitingPage.renew();
    if (info->allDataLoaded()) {
        (this->*loader)(traineeName());
    } else if (info->hasFailed()) {
        record->setFailed();
    } else {
        const auto tryAgain = [this, record, loader] { loadAfterFirstPage(record, loader); };
        QObject::connect(info, &ViewVO::change, waiting, tryAgain);
        QObject::connect(info, &ViewVO::failed, waiting, tryAgain);
        // Resetting the waiting record cancels the wait, so its loader does not start later for a
        // page that was given up.
        QObject::connect(record, &ViewVO::clear, waiting, [this] { m_waitingPage.reset(); });
    }
}

QString TrainingsController::traineeName()
{
    const QString name = model()->extendedTrainingInfo()->trainingData().userName;
    // The loaded training's own name wins; until it has arrived, or if it is blank, the current
    // user name stands in.
    return name.trimmed().isEmpty() ? model()->currentUserName() : name;
}

void TrainingsController::loadGamesGraphData(const QString &userName)
{
    GamesGraphDataVO *graphs = model()->gamesGraphDataVO();
    graphs->reset();
    m_gamesGraphs.require(GET_GAMES_GRAPH_DATA, userName,
                          [graphs](const QList<GameGraphVO> &exercises) { graphs->setGamesGraphData(exercises); });
}

void TrainingsController::loadSessionDosesData(const QString &userName)
{
    const QList<CalendarSessionVO> &calendar = model()->extendedTrainingInfo()->trainingCalendarData();
    // With no sessions there is no day to ask for, so the record gets an empty list at once,
    // without a request.
    if (calendar.isEmpty()) {
        model()->sessionDosesDataVO()->reset();
        model()->sessionDosesDataVO()->setSessionGraphData({});
        return;
    }
    const int chosen = model()->currentTreatmentDay();
    // If the calendar ends with day 12, a chosen day 5 loads 5, and 0 loads 12.
    loadDaysTrainingData(chosen != 0 ? chosen : Ecma::toInt32(calendar.last().treatmentDay), userName);
}

void TrainingsController::loadDaysTrainingData(int treatmentDay, const QString &trainee)
{
    SessionDosesVO *day = model()->sessionDosesDataVO();
    day->reset();
    m_sessionDay.require(GET_BLOCK_GRAPH_DATA, {treatmentDay, trainee},
                         [day, treatmentDay](const QList<SessionsVO> &exercises) {
                             // The day becomes current only with its answer, so a failed request
                             // leaves the earlier choice. It is set before the graph data, so that
                             // whoever reacts to the data reads the matching day.
                             model()->setCurrentTreatmentDay(treatmentDay);
                             day->setSessionGraphData(exercises);
                         });
}

// Needs the first page's training data, because most requests here go by its role id.
void TrainingsController::getDataForCoach(const QString &userName)
{
    CoachDataVO *data = model()->coachDataVO();
    data->reset();
    const double roleId = model()->extendedTrainingInfo()->trainingData().roleid;
    // The settings of role 0 would be the coach's own.
    if (Ecma::toInt32(roleId) == 0) {
        data->setFailed();
        return;
    }

    m_coachData.require(GET_ALL_COACHES_IN_CLINIC, {},
                        [data](const QList<CoachVO> &coaches) { data->setAllCoaches(coaches); });
    m_coachData.require(GET_TREATMENT_INFO, {0, userName}, [data](const std::optional<TreatmentInfoVO> &info) {
        data->setCurrentTreatmentInfo(info.value_or(TreatmentInfoVO()));
    });
    m_coachData.require(GET_TRAINING_PLAN_CURRENT_WEIGHT, roleId,
                        [data](const Value &weight) { data->setCurrentWeight(snapWeight(weight.toNumber())); });
    m_coachData.require(GET_USER_SETTINGS, Ecma::toInt32(roleId),
                        [data](const SettingsVO &settings) { data->setCurrentUserSettings(settings); });
    m_coachData.require(
        GET_STATUS_FOR_ADD_DAYS, Ecma::toInt32(roleId),
        [data](const std::optional<DaysStatusVO> &days) { data->setCurrentDaysStatus(days.value_or(DaysStatusVO())); });
    m_coachData.require(GET_QUESTIONNAIRE_ANSWERS, userName,
                        [data](const QuestionnaireAnswerVO &answers) { data->setQuestionnaireData(answers); });
    // Status and, below, extension plans are asked for without `require`: if either fails, the
    // record does not. They still use the record's context, so a reset drops their answers as
    // well.
    Commands::runEvent(GET_TRAINING_STATUS, roleId,
                       {.context = m_coachData.context(),
                        .success = [data](const Value &status) { data->setTrainingStatus(status.toInt()); }});
    Commands::runEvent(GET_EXTENDED_PLANS, roleId,
                       {.context = m_coachData.context(),
                        .success = [data](const Value &plans) { data->setExtendedTrainings(plans.elements()); }});
    m_coachData.require(GET_DATA_FOR_TIME_GRAPH, userName,
                        [data](const QList<TimeGraphVO> &days) { data->setTrainingDays(days); });
}

void TrainingsController::getTrainingPlanData(const QString &userName)
{
    TrainingPlanVO *plan = model()->trainingPlanVO();
    // Also drops an earlier plan request, so of two calls in a row only the second fills the plan.
    plan->reset();
    m_plan.require(GET_TRAINING_PLAN_DATA, userName, [plan](const Value &days) { plan->setTrainingPlanData(days); });
}

int TrainingsController::snapWeight(double weight)
{
    // Each start that the weight's size reaches adds one step of 5, and the sign is put back
    // afterwards. -14 reaches 3, 7 and 13 and gives -15; 2 reaches none and gives 0; 40 reaches
    // all six and stops at 30. This is not plain rounding: 7 gives 10, although 5 is nearer.
    constexpr std::array BAND_STARTS{3, 7, 13, 17, 23, 27};
    const auto steps = std::ranges::count_if(BAND_STARTS, [weight](int start) { return std::abs(weight) >= start; });
    return static_cast<int>(steps) * (weight < 0 ? -5 : 5);
}
