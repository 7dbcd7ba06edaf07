/*
 * Puts an exercise's doses in order and marks some as yellow by comparing each with the next,
 * which is why the sorting comes first. With isZRT set it only sorts.
 */
#include "charts/vo/DosesVO.h"

#include <algorithm>
#include <limits>

DosesVO DosesVO::createFakeItem()
{
    DosesVO item(FAKE_ITEM_ID);
    item.orderInDay = std::numeric_limits<int>::max();
    return item;
}

void DosesVO::prepare()
{
    constexpr double succeeded = 1;

    std::ranges::stable_sort(doses, {}, [](const DoseVO &dose) { return Ecma::toInt32(dose.orderInDose); });
    if (isZRT)
        return;
    for (qsizetype i = 0; i < doses.size(); ++i) {
        // For failed doses at levels 5, 4, 4 the first is followed by a fall and stays unmarked;
        // the other two turn yellow, the last because nothing follows it.
        const bool levelFalls = i + 1 < doses.size() && doses[i].trialLevel > doses[i + 1].trialLevel;
        if (doses[i].resultCodeId != succeeded && !levelFalls)
            doses[i].isYellow = true;
    }
}
