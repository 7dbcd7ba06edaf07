/*
 * Connects the reports to the app's registries: the server requests, the main view under its view
 * id, and the details popup under its type.
 */
#include "features/reports/RegisterReports.h"

#include "features/reports/business/ReportsCommands.h"
#include "features/reports/view/TrendsDetailsPopup.h"
#include "features/reports/view/TrendsView.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/popup/PopupFactory.h"

void registerReports()
{
    registerReportsCommands();
    ViewRegistry::add<TrendsView>(AppViews::REPORTS_VIEW);
    PopupFactory::instance()->registerPopup(PopupTypes::TRENDS_DETAILS);
}
