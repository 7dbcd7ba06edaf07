/*
 * Makes the launch feature reachable by binding its events to commands and registering its popups.
 * It has to run before the first of these events or popups is used.
 */
#include "features/launch/RegisterLaunch.h"

#include "features/launch/business/LaunchEvents.h"
#include "features/launch/business/LaunchTrainingAppCommand.h"
#include "features/launch/business/PrepareLaunchingTrainingAppCommand.h"
#include "features/launch/view/ProductSelectionPopup.h"
#include "features/launch/view/ShowProgressPopup.h"
#include "features/launch/view/TrainingAppLaunchPopup.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "ui/popup/PopupFactory.h"

void registerLaunch()
{
    using namespace CommandEvent;
    Commands::add<LaunchTrainingAppCommand>(LAUNCH_TRAINING_APPLICATION);
    Commands::add<PrepareLaunchingTrainingAppCommand>(PREPARE_LAUNCHING_TRAINING_APPLICATION);
    // The event carries a shared pointer while the call takes a reference, so the lambda unwraps
    // it; the user must not be null. The redirect call below needs no such step and is bound
    // directly.
    Commands::addRemote(
        GET_INITIAL_TRAINING_DATA,
        [](const MainDelegate &call, const std::shared_ptr<BaseUserVO> &user) { call.getInitialTrainingData(*user); });
    Commands::addRemote(GET_TRAINING_APP_REDIRECT_URL_COMMAND, &MainDelegate::getTrainingAppRedirectURL);

    PopupFactory *popups = PopupFactory::instance();
    popups->registerPopup(PopupTypes::PRODUCT_SELECTION_POPUP);
    popups->registerPopup(PopupTypes::SHOW_PROGRESS_POPUP);
    popups->registerPopup(PopupTypes::TRAINING_APP_LAUNCH_POPUP);
}
