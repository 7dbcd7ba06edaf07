#pragma once

#include "base/platform/AppScope.h"
#include "base/util/CallScope.h"
#include "features/reports/model/ReportsModel.h"
#include "session/business/Handlers.h"

/// Fetches the reports tree one level at a time and keeps every level it has fetched, with the period it was fetched
/// for, and the crumbs that lead to the current one. It knows no screen: all it hands back goes to the caller's
/// handlers.
class TrendsController : public Singleton<TrendsController>
{
public:
    using Level = ReportsModel::Level;
    using Details = std::shared_ptr<ReportDetailsGridVO>;

    /// Hands out one level, from the cache when it holds the node for this period (or for any, without one), and
    /// then before returning. The crumbs end with the level's node; `timestamp` goes into the level.
    void getTrendsListById(double id, const DateInterval *filter, const Handlers<Level> &handlers, int timestamp);
    /// Always asks the server.
    void getTrendDetails(double id, const DateInterval &filter, const Handlers<Details> &handlers);
    /// Empties the cache and the crumbs. Answers to earlier requests are dropped.
    void resetTrendsTree();
    const QList<TrendRowVO> &getTrendsCrumbs() const { return m_model->trendsStack(); }

private:
    friend class AppScope;
    TrendsController() = default;

    /// Cuts the crumbs back to before the node, and ends them with it.
    void pushCrumb(double requestedId, const TrendRowVO &node);

    ReportsModel *m_model = ReportsModel::instance();
    CallScope m_sinceReset;
};
