/*
 * Brings the details panel into the requested state and loads the trainee's data when what the
 * model holds will not do. A request that needs no loading succeeds at once. Otherwise the model
 * is prepared for the new trainee, and loading starts either immediately or when the panel signals
 * that it has opened. If another request ends the wait, the command is dropped.
 */
#include "features/details/business/ShowUserTrainingDetailsCommand.h"

#include "base/platform/Clock.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/panel/TrainingDetailsPanel.h"

ShowUserTrainingDetailsCommand::ShowUserTrainingDetailsCommand()
    : Command({.quiet = true, .failover = false})
{
}

void ShowUserTrainingDetailsCommand::execute()
{
    TrainingDetailsPanel *panel = TrainingDetailsPanel::instance();
    // First, because the request that this one overtakes gives up the trainee that it never loaded.
    panel->requestState(data().panelState);
    if (!needsReload()) {
        onSuccess();
        return;
    }

    TrainingModel *model = TrainingModel::instance();
    model->extendedTrainingInfo()->reset();
    panel->invalidateData();
    model->setCurrentUserName(data().user);
    // A panel already in the requested state is not waited for.
    if (panel->state() == data().panelState) {
        onPanelOpen();
        return;
    }
    connect(panel, &TrainingDetailsPanel::simple, this, &ShowUserTrainingDetailsCommand::onPanelOpen);
    connect(panel, &TrainingDetailsPanel::extended, this, &ShowUserTrainingDetailsCommand::onPanelOpen);
    connect(panel, &TrainingDetailsPanel::requestEnded, this, &ShowUserTrainingDetailsCommand::onOvertaken);
}

bool ShowUserTrainingDetailsCommand::needsReload() const
{
    if (!isShown(data().panelState) || data().user.isEmpty())
        return false;
    TrainingModel *model = TrainingModel::instance();
    // Data exactly five minutes old still counts as fresh; only older data is loaded again.
    return model->currentUserName() != data().user || model->extendedTrainingInfo()->hasFailed() || model->isOutdated()
           || Clock::instance()->elapsed() - model->lastUpdateTime() > UPDATE_MAX_TIME_DELTA;
}

void ShowUserTrainingDetailsCommand::onPanelOpen()
{
    // Both opening signals lead here, and the panel may send more of them after the command has
    // ended.
    if (hasEnded())
        return;
    // The caller hears last, so that a request made from its handler is the later one.
    TrainingsController::instance()->loadTrainingData(data().user);
    TrainingModel::instance()->setLastUpdateTime(Clock::instance()->elapsed());
    onSuccess();
}

void ShowUserTrainingDetailsCommand::onOvertaken()
{
    if (hasEnded())
        return;
    // Without the name, the next request for this trainee finds a mismatch and loads the data.
    TrainingModel::instance()->setCurrentUserName({});
    TrainingModel::instance()->extendedTrainingInfo()->setFailed();
    drop();
}
