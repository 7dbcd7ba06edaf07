// The operations of TrainingsController that change a training or send its documents.

#include "features/details/business/TrainingEvents.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "session/vo/CreatedTrainingVO.h"
#include "ui/popup/PopupFactory.h"
#include "ui/popup/PopupTypes.h"

#include <algorithm>

using namespace CommandEvent;

namespace {

void showCredentials(const Value &userInfo)
{
    if (!userInfo.isRecord())
        return;
    CreatedTrainingVO training;
    training.username = userInfo["userID"].toString();
    training.password = userInfo["passWord"].toString();
    training.productID = userInfo["productID"].toString();
    PopupFactory::instance()->showPopup(PopupTypes::NEW_USER_POPUP.key,
                                        PopupRequest<CreatedTrainingVO>{.extData = training});
}

} // namespace

template <typename Data>
void TrainingsController::save(EventType<Data, Value> type, std::type_identity_t<Data> data, Handlers<Value> handlers)
{
    const AnyHandlers caller(std::move(handlers));
    Commands::runEvent(type, std::move(data),
                       {.context = m_firstPage.context(),
                        .success = [caller](const Value &answer) { caller.succeed(answer); },
                        .fault = [caller](const Fault &fault) { caller.fail(fault); },
                        .dropped = [caller] { caller.drop(); }});
}

void TrainingsController::setRoleTimeZone(int roleId, int timezone, Handlers<Value> handlers)
{
    save(SET_ROLE_TIME_ZONE, {roleId, timezone}, std::move(handlers));
}

void TrainingsController::setTreatmentSetting(const QString &userName, const QString &setting, bool value,
                                              Handlers<Value> handlers)
{
    save(SET_TREATMENT_SETTING, {userName, setting, value}, std::move(handlers));
}

void TrainingsController::changeTrainingCredentials(Handlers<Value> handlers)
{
    TrainingModel *model = TrainingModel::instance();
    const SettingsVO &settings = model->coachDataVO()->currentUserSettings();
    save(CHANGE_TRAINING_CREDENTIALS,
         {.yearOfBirth = QString::number(settings.birthDate.date().year()),
          .monthOfBirth = QString::number(settings.birthDate.date().month()),
          .sex = settings.sex.toLower(),
          .roleId = Ecma::toInt32(model->extendedTrainingInfo()->trainingData().roleid)},
         std::move(handlers));
}

void TrainingsController::setTrainingStatus(double roleId, Handlers<Value> handlers)
{
    handlers.success = [this, roleId, onSet = handlers.success](const Value &answer) {
        reloadChanged(Ecma::toInt32(roleId), true);
        onSet(answer);
    };
    save(SET_TRAINING_STATUS, roleId, std::move(handlers));
}

void TrainingsController::setTrainingWeight(int trainingRoleId, int weightPercent, bool reduceWeight,
                                            Handlers<Value> handlers)
{
    save(SET_TRAINING_WEIGHT, {trainingRoleId, weightPercent, reduceWeight}, std::move(handlers));
}

void TrainingsController::setRolePassword(const QString &roleId, const QString &password, Handlers<Value> handlers)
{
    save(SET_ROLE_PASSWORD, {roleId, password}, std::move(handlers));
}

void TrainingsController::extendTraining(int roleId, double planId, bool isExtendPlus, Handlers<Value> handlers)
{
    handlers.success = [this, roleId, isExtendPlus, onExtended = handlers.success](const Value &answer) {
        if (isExtendPlus) {
            showCredentials(answer["userInfo"]);
            reloadList(roleId);
        }
        reloadChanged(roleId, !isExtendPlus);
        onExtended(answer);
    };
    save(EXTEND_TRAINING, {roleId, planId}, std::move(handlers));
}

/// The server has changed the open training's days or status: the pages and the list's row that show them are given
/// the server's figures, the plan is loaded again when its page is next shown, and opening the training again loads it
/// afresh.
void TrainingsController::reloadChanged(int roleId, bool withListRow)
{
    TrainingModel *model = TrainingModel::instance();
    model->setOutdated(true);
    model->trainingPlanVO()->reset();
    ExtendedTrainingInfo *info = model->extendedTrainingInfo();
    const auto replace = [info](const std::optional<TrainingListVO> &training) {
        if (training)
            info->replaceTrainingData(*training);
    };
    Commands::runEvent(GET_TRAINING_DATA, traineeName(), {.context = m_firstPage.context(), .success = replace});
    if (withListRow)
        reloadListRow(roleId);

    CoachDataVO *data = model->coachDataVO();
    const QObject *context = m_coachData.context();
    Commands::runEvent(GET_STATUS_FOR_ADD_DAYS, roleId,
                       {.context = context, .success = [data](const std::optional<DaysStatusVO> &days) {
                            if (days)
                                data->keepDaysStatus(*days);
                        }});
    Commands::runEvent(GET_TRAINING_STATUS, roleId, {.context = context, .success = [data](const Value &status) {
                                                         data->setTrainingStatus(status.toInt());
                                                     }});
    Commands::runEvent(GET_EXTENDED_PLANS, roleId, {.context = context, .success = [data](const Value &plans) {
                                                        data->setExtendedTrainings(plans.elements());
                                                    }});
}

/// The list keeps its rows while the panel lies over it, so the training's row is asked for by itself and takes the
/// place of the old one. A list asked for since then brings the row anew.
void TrainingsController::reloadListRow(int roleId)
{
    const auto isIt = [roleId](const TrainingVO &row) { return row.roleid == roleId; };
    if (std::ranges::none_of(TrainingModel::instance()->trainingsList(), isIt))
        return;
    const auto replace = [isIt](const QList<TrainingVO> &rows) {
        if (const auto row = std::ranges::find_if(rows, isIt); row != rows.end())
            TrainingModel::instance()->replaceTraining(*row);
    };
    // The training may be any coach's in the clinic.
    Commands::runEvent(GET_TRAININGS_LIST,
                       {.getClinicsTrainings = true, .searchForTraining = traineeName(), .includeCanceled = true},
                       {.context = m_listRow.renew(), .success = replace});
}

/// The server has started another training beside the open one: the list is asked for as it was last asked for, and
/// shows what a fresh list would, the new training among its rows and the open one's as the server now has it.
void TrainingsController::reloadList(int roleId)
{
    const auto isIt = [roleId](const TrainingVO &row) { return row.roleid == roleId; };
    if (!m_listRequest || std::ranges::none_of(TrainingModel::instance()->trainingsList(), isIt))
        return;
    Commands::runEvent(GET_TRAININGS_LIST, *m_listRequest,
                       {.context = m_listRow.renew(), .success = [](const QList<TrainingVO> &rows) {
                            TrainingModel::instance()->renewTrainingsList(rows);
                        }});
}

void TrainingsController::addTrainingDays(int roleId, int days, Handlers<Value> handlers)
{
    handlers.success = [this, roleId, onAdded = handlers.success](const Value &answer) {
        reloadChanged(roleId, true);
        onAdded(answer);
    };
    save(ADD_TRAINING_DAYS, {roleId, days}, std::move(handlers));
}

void TrainingsController::removeExerciseFromTraining(int roleId, int gameId, Handlers<Value> handlers)
{
    save(REMOVE_EXERCISE_FROM_TRAINING, {roleId, gameId}, std::move(handlers));
}

void TrainingsController::setMandatoryBreakSettings(int roleId, Handlers<Value> handlers)
{
    save(SET_MANDATORY_BREAK_SETTING, roleId, std::move(handlers));
}

void TrainingsController::generateTrainingPlanPdf(const QString &userName, bool showCheckMarks)
{
    Commands::runEvent(GET_TRAINING_PLAN_PDF, {userName, showCheckMarks});
}

void TrainingsController::generateProgressReportPdf(const QString &userName)
{
    Commands::runEvent(GET_PROGRESS_REPORT_PDF, userName);
}
