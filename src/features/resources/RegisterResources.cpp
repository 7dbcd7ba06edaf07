/*
 * Registers the resource centre's commands, its view and its module popup, so it has to run before
 * the first of these is asked for.
 */
#include "features/resources/RegisterResources.h"

#include "features/resources/business/WendrelEvents.h"
#include "features/resources/module/ModulePopup.h"
#include "features/resources/view/WendrelView.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/popup/PopupFactory.h"

void registerResources()
{
    registerWendrelCommands();
    ViewRegistry::add<WendrelView>(AppViews::WENDREL_VIEW);
    PopupFactory::instance()->registerPopup(PopupTypes::MODULE_POPUP);
}
