#include "features/reports/business/ReportsCommands.h"

#include "session/business/Commands.h"

namespace {

/// A missing grid is an empty one.
template <typename Grid>
std::shared_ptr<Grid> gridOf(const Value &answer)
{
    auto grid = BaseVO::createShared<Grid>(answer);
    if (!grid)
        grid = std::make_shared<Grid>();
    grid->prepare();
    return grid;
}

} // namespace

void registerReportsCommands()
{
    using namespace CommandEvent;
    // The screen shows a spinner of its own while a level loads.
    Commands::addRemote(GET_TRENDS_LIST, &MainDelegate::getTrendsList, {.quiet = true}, &TrendsListVO::fromAnswer);
    Commands::addRemote(GET_TRENDS_DETAIL, &MainDelegate::getTrendsDetail, {}, &gridOf<ReportDetailsGridVO>);
    Commands::addRemote(GET_ACCOUNT_TRENDS_DATA, &MainDelegate::getAccountTrendsData, {.quiet = true},
                        &gridOf<TrendsGridVO>);
}
