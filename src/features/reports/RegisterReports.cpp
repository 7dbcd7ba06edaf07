#include "features/reports/RegisterReports.h"

#include "features/reports/business/ReportsEvents.h"
#include "features/reports/view/TrendsDetailsPopup.h"
#include "features/reports/view/TrendsView.h"
#include "session/business/Commands.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/popup/PopupFactory.h"

namespace {

template <typename Grid>
std::shared_ptr<Grid> gridOf(const Value &answer)
{
    auto grid = BaseVO::createShared<Grid>(answer);
    if (!grid)
        grid = std::make_shared<Grid>();
    grid->prepare();
    return grid;
}

void registerCommands()
{
    using namespace CommandEvent;
    // The screen shows a spinner of its own while a level loads.
    Commands::addRemote(GET_TRENDS_LIST, &MainDelegate::getTrendsList, {.quiet = true}, &TrendsListVO::fromAnswer);
    Commands::addRemote(GET_TRENDS_DETAIL, &MainDelegate::getTrendsDetail, {}, &gridOf<ReportDetailsGridVO>);
    Commands::addRemote(GET_ACCOUNT_TRENDS_DATA, &MainDelegate::getAccountTrendsData, {.quiet = true},
                        &gridOf<TrendsGridVO>);
}

} // namespace

void registerReports()
{
    registerCommands();
    ViewRegistry::add<TrendsView>(AppViews::REPORTS_VIEW);
    PopupFactory::instance()->registerPopup(PopupTypes::TRENDS_DETAILS);
}
