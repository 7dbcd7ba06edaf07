/*
 * Answers a request for a level from the cache or from the server, and either way updates the
 * crumbs before the caller hears of it. Server answers pass through the controller first, so a
 * level is kept even if the caller has gone by then. Requests run under the context of
 * `m_sinceReset`, which `resetTrendsTree` resets to cut off the answers still on their way.
 */
#include "features/reports/controller/TrendsController.h"

#include "features/reports/business/ReportsEvents.h"
#include "session/business/Commands.h"

#include <cmath>
#include <limits>

namespace {

/// The server takes a 32-bit id; anything else goes as 0.
int wireId(double id)
{
    // The whole-number test also stops NaN, which equals nothing; infinity fails the range test.
    // So 1.5 and 3000000000 both become 0.
    const bool fits =
        std::trunc(id) == id && id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max();
    return fits ? int(id) : 0;
}

TrendsRequest requestOf(double id, const DateInterval &filter)
{
    return {wireId(id), filter.startDate, filter.endDate};
}

/// The caller's handlers, heard only while the caller lives.
template <typename Result>
Handlers<Result> forwarded(const Handlers<Result> &caller, const QObject *context,
                           std::function<void(const Result &)> onSuccess)
{
    // Clears itself when the caller is destroyed, so the handlers below can tell without touching
    // the dead object.
    QPointer<const QObject> callerContext(caller.context.object);
    return {.context = context,
            .success = std::move(onSuccess),
            .fault =
                [callerContext, fault = caller.fault](const Fault &failure) {
                    if (callerContext)
                        fault(failure);
                },
            .dropped =
                [callerContext, dropped = caller.dropped] {
                    if (callerContext && dropped)
                        dropped();
                }};
}

} // namespace

void TrendsController::getTrendsListById(double id, const DateInterval *filter, const Handlers<Level> &handlers,
                                         int timestamp)
{
    // A level stored for another period does not count, and is fetched anew.
    if (const Level stored = m_model->getTrendsListById(id); stored && (!filter || filter->equals(&stored->filter))) {
        pushCrumb(id, *stored->getParentNode());
        stored->requestTimestamp = timestamp;
        handlers.success(stored);
        return;
    }

    const DateInterval period = filter ? *filter : DateInterval();
    QPointer<const QObject> callerContext(handlers.context.object);
    auto onLevel = [this, id, period, timestamp, callerContext, success = handlers.success](const Level &list) {
        const TrendRowVO node = *list->getParentNode();
        pushCrumb(id, node);
        list->filter = period;
        m_model->addTrends(node.id, list);
        list->requestTimestamp = timestamp;
        if (callerContext)
            success(list);
    };
    Commands::runEvent(CommandEvent::GET_TRENDS_LIST, requestOf(id, period),
                       forwarded<Level>(handlers, m_sinceReset.context(), std::move(onLevel)));
}

void TrendsController::getTrendDetails(double id, const DateInterval &filter, const Handlers<Details> &handlers)
{
    QPointer<const QObject> callerContext(handlers.context.object);
    auto onDetails = [callerContext, success = handlers.success](const Details &details) {
        if (callerContext)
            success(details);
    };
    Commands::runEvent(CommandEvent::GET_TRENDS_DETAIL, requestOf(id, filter),
                       forwarded<Details>(handlers, m_sinceReset.context(), std::move(onDetails)));
}

void TrendsController::resetTrendsTree()
{
    // Without this, a late answer would put an old level and its crumb back into the emptied
    // model.
    m_sinceReset.reset();
    m_model->resetTrends();
}

void TrendsController::pushCrumb(double requestedId, const TrendRowVO &node)
{
    QList<TrendRowVO> &crumbs = m_model->trendsStack();
    // The two ids can differ, as 0 asks for the top whatever its own id. With crumbs 1, 5, 9, a
    // return to 5 leaves 1 and then appends 5; an id not found cuts nothing.
    for (const double id : {requestedId, node.id}) {
        const auto found = std::ranges::find(crumbs, id, &TrendRowVO::id);
        crumbs.erase(found, crumbs.end());
    }
    crumbs.append(node);
}
