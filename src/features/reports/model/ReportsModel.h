#pragma once

#include "base/platform/AppScope.h"
#include "features/reports/vo/TrendsListVO.h"

#include <QHash>

/// The levels of the reports tree that have been fetched, and the path to the current one.
class ReportsModel : public Singleton<ReportsModel>
{
public:
    using Level = std::shared_ptr<TrendsListVO>;

    /// The crumbs: one node for each level from the top to the current node, top first.
    QList<TrendRowVO> &trendsStack() { return m_trendsStack; }
    const QList<TrendRowVO> &trendsStack() const { return m_trendsStack; }

    /// Under the id of the level's own node.
    void addTrends(double id, const Level &list) { m_trendsTree.insert(id, list); }
    /// Null when that level has not been fetched.
    Level getTrendsListById(double id) const { return m_trendsTree.value(id); }

    void resetTrends()
    {
        m_trendsStack.clear();
        m_trendsTree.clear();
    }

private:
    friend class AppScope;
    ReportsModel() = default;

    QList<TrendRowVO> m_trendsStack;
    QHash<double, Level> m_trendsTree;
};
