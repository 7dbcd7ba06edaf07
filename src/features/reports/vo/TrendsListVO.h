#pragma once

#include "features/reports/vo/DateInterval.h"
#include "features/reports/vo/TrendsGridVO.h"

#include <memory>

/// One level of the reports tree: a node, the accounts and coaches below it, and its trainings.
struct TrendsListVO : BaseVO
{
    std::shared_ptr<TrendsGridVO> accounts = std::make_shared<TrendsGridVO>();
    std::shared_ptr<TrendsGridVO> coaches = std::make_shared<TrendsGridVO>();
    /// Null when the node has no trainings grid; the screen then shows its accounts.
    std::shared_ptr<TrendsGridVO> trainings;
    /// The node itself, in its first row.
    std::shared_ptr<TrendsGridVO> parent = std::make_shared<TrendsGridVO>();
    QStringList order;

    // Set by the controller.
    /// The period that the level was fetched for.
    DateInterval filter;
    /// The stamp of the request that the level was last handed to.
    int requestTimestamp = 0;

    /// A fresh record of the node, or none when the parent grid has no row.
    std::optional<TrendRowVO> getParentNode() const;

    /// A missing grid is empty, but for the trainings. Throws `MappingError` for a level without its node.
    static std::shared_ptr<TrendsListVO> fromAnswer(const Value &answer);

    const Properties &properties() const override;
};
