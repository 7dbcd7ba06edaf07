/*
 * Connects the training details feature to the rest of the app. It registers the commands and the
 * plan popup, hands a new panel to the application frame, and then ties that panel to changes of
 * user, loaded device settings and the end of a session. The panel is the context of each
 * connection, so Qt drops them when it is destroyed.
 */
#include "features/details/RegisterDetails.h"

#include "features/account/controller/SettingsController.h"
#include "features/details/business/ShowUserTrainingDetailsCommand.h"
#include "features/details/business/TrainingEvents.h"
#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/panel/TrainingDetailsPanel.h"
#include "features/details/settings/ChooseTrainingPlanPopup.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/ApplicationFrame.h"
#include "ui/popup/PopupFactory.h"
#include "ui/popup/PopupTypes.h"

namespace {

void registerCommands()
{
    using namespace CommandEvent;
    constexpr CommandOptions quiet{.quiet = true};

    Commands::add<ShowUserTrainingDetailsCommand>(NavigationEvent::SHOW_USER_TRAINING_DETAILS);
    // The remote commands each pair an event with the MainDelegate method that answers it, so the
    // types of the two have to agree.
    Commands::addRemote(GET_TREATMENT_INFO, &MainDelegate::getTreatmentInfo, quiet);
    Commands::addRemote(GET_TRAINING_PLAN_CURRENT_WEIGHT, &MainDelegate::getTrainingPlanCurrentWeight, quiet);
    Commands::addRemote(SET_TRAINING_WEIGHT, &MainDelegate::setTrainingWeight, quiet);
    Commands::addRemote(GET_TRAINING_PLAN_DATA, &MainDelegate::getTrainingPlanData, quiet);
    Commands::addRemote(GET_TREATMENTID_IS_EXTENDED_TRAINING_ENABLED,
                        &MainDelegate::getTreatmentIdtIsExtendedTrainingEnabled, quiet);
}

void takeStoredFilter(const UserSettingsVO &stored)
{
    // Replaces the model's current filters with those stored in the loaded settings.
    TrainingModel::instance()->setTrainingFilters(TrainingFilters(stored.trainingFilters));
}

} // namespace

void registerDetails()
{
    registerCommands();
    PopupFactory::instance()->registerPopup(PopupTypes::CHOOSE_TRAINING_PLAN_POPUP);
    // The panel is created before instance() is read below, as the connections need it.
    ApplicationFrame::instance()->setTrainingPanel(std::make_unique<TrainingDetailsPanel>());

    TrainingDetailsPanel *panel = TrainingDetailsPanel::instance();
    QObject::connect(MainModel::instance(), &MainModel::userChanged, panel, &TrainingDetailsPanel::init);
    QObject::connect(SettingsController::instance(), &SettingsController::deviceSettingsLoaded, panel,
                     takeStoredFilter);
    // Clears the view and the controller together, so that one trainee's details do not stay
    // behind for the next session.
    QObject::connect(AppEvents::instance(), &AppEvents::sessionCleared, panel, [panel] {
        panel->dismiss();
        TrainingsController::instance()->reset();
    });
}
