/*
 * Does the index arithmetic of the snaking path, without any state. The column count must be at
 * least one, since it serves as a divisor.
 */
#include "features/resources/track/ZigzagLayout.h"

int ZigzagLayout::serpentine(int index, int columns)
{
    const int x = index % columns;
    const int y = index / columns;
    // With 3 columns, 3 becomes 5 and 5 becomes 3: the mapping is its own inverse, so it serves
    // both directions.
    return y % 2 == 0 ? index : (y + 1) * columns - (x + 1);
}

int ZigzagLayout::slotCount(int resources, int columns)
{
    // Four resources in 3 columns take 3 * (3 / 3 + 1) = 6 slots, three take 3.
    return resources <= 0 ? 0 : columns * ((resources - 1) / columns + 1);
}

ZigzagLayout::Tags ZigzagLayout::tagsOf(int index, int count, int columns)
{
    const int x = index % columns;
    const int y = index / columns;
    Tags tags{ZigZagIndexType::MIDDLE, ZigZagPositionType::MIDDLE_IN_ROW,
              y % 2 == 0 ? ZigZagDirectionType::RIGHT : ZigZagDirectionType::LEFT};
    if (count == 1)
        tags.indexType = ZigZagIndexType::FIRST_AND_LAST;
    else if (index == 0)
        tags.indexType = ZigZagIndexType::FIRST;
    else if (index == count - 1)
        tags.indexType = ZigZagIndexType::LAST;
    // With a single column this test wins, so no cell is LAST_IN_ROW.
    if (x == 0)
        tags.positionType = ZigZagPositionType::FIRST_IN_ROW;
    else if (x == columns - 1)
        tags.positionType = ZigZagPositionType::LAST_IN_ROW;
    return tags;
}
