/*
 * Binds the feed's two command events to the `MainDelegate` methods that serve them, and enters
 * `HomeView` in the registry under `HOME_VIEW`.
 */
#include "features/home/RegisterHome.h"

#include "features/home/business/FeedEvents.h"
#include "features/home/view/HomeView.h"
#include "session/business/Commands.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"

void registerHome()
{
    Commands::addRemote(CommandEvent::GET_FEED_MESSAGES, &MainDelegate::getFeedMessages, {.quiet = true});
    Commands::addRemote(CommandEvent::SET_FEED_MESSAGE_STATUS, &MainDelegate::setFeedMessagesStatus, {.quiet = true});

    ViewRegistry::add<HomeView>(AppViews::HOME_VIEW, {.rebuilt = true});
}
