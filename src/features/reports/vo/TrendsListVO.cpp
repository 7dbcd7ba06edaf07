/*
 * Builds one level of the reports tree from a server answer and turns away a level that cannot
 * name its own node. The mapping fills the fields through the property table, then the grids are
 * completed and prepared, and only then is the node looked for.
 */
#include "features/reports/vo/TrendsListVO.h"

std::optional<TrendRowVO> TrendsListVO::getParentNode() const
{
    if (!parent || !parent->hasRows())
        return std::nullopt;
    return parent->getData().first();
}

std::shared_ptr<TrendsListVO> TrendsListVO::fromAnswer(const Value &answer)
{
    auto list = BaseVO::createShared<TrendsListVO>(answer);
    if (!list)
        throw MappingError("A report level is null.");
    // The loop takes pointers to the members, so that a new grid lands in the level itself and not
    // in a copy.
    for (std::shared_ptr<TrendsGridVO> *grid : {&list->accounts, &list->coaches, &list->parent}) {
        if (!*grid)
            *grid = std::make_shared<TrendsGridVO>();
    }
    for (const std::shared_ptr<TrendsGridVO> &grid : {list->accounts, list->coaches, list->trainings, list->parent}) {
        if (grid)
            grid->prepare();
    }
    if (!list->getParentNode())
        throw MappingError("A report level names no node of its own.");
    return list;
}

const Properties &TrendsListVO::properties() const
{
    static const Properties table{
        {"accounts", &TrendsListVO::accounts},   {"coaches", &TrendsListVO::coaches},
        {"trainings", &TrendsListVO::trainings}, {"parent", &TrendsListVO::parent},
        {"order", &TrendsListVO::order},
    };
    return table;
}
