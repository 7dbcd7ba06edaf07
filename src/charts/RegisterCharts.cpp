/*
 * Makes the charts available to the app: the graph commands are registered first, then four popup
 * types with the shared factory.
 */
#include "charts/RegisterCharts.h"

#include "charts/business/GraphCommands.h"
#include "charts/popup/ChartPopups.h"
#include "ui/popup/PopupFactory.h"

void registerCharts()
{
    registerGraphCommands();

    PopupFactory *popups = PopupFactory::instance();
    popups->registerPopup(PopupTypes::GRAPH_POPUP);
    popups->registerPopup(PopupTypes::TIME_GRAPH_POPUP);
    popups->registerPopup(PopupTypes::GAME_GRAPH_POPUP);
    popups->registerPopup(PopupTypes::ZRT_GRAPH_POPUP);
}
