#pragma once

#include <QLatin1StringView>

/// The direction of a row of the guided track's path.
namespace ZigZagDirectionType {
inline constexpr QLatin1StringView LEFT{"LEFT"}; ///< Right to left on the screen.
inline constexpr QLatin1StringView RIGHT{"RIGHT"};
} // namespace ZigZagDirectionType

/// A cell's place in its row, counted in the row's direction.
namespace ZigZagPositionType {
inline constexpr QLatin1StringView FIRST_IN_ROW{"FIRST_IN_ROW"};
inline constexpr QLatin1StringView MIDDLE_IN_ROW{"MIDDLE_IN_ROW"};
inline constexpr QLatin1StringView LAST_IN_ROW{"LAST_IN_ROW"};
} // namespace ZigZagPositionType

/// A cell's place on the whole path.
namespace ZigZagIndexType {
inline constexpr QLatin1StringView FIRST{"FIRST"};
inline constexpr QLatin1StringView LAST{"LAST"};
inline constexpr QLatin1StringView FIRST_AND_LAST{"FIRST_AND_LAST"};
inline constexpr QLatin1StringView MIDDLE{"MIDDLE"};
} // namespace ZigZagIndexType

/// The path that snakes down a grid of `columns`: left to right in even rows, right to left in odd ones.
namespace ZigzagLayout {

/// Maps a slot of the grid to a place on the path, and a place on the path to its slot.
int serpentine(int index, int columns);
/// The resources rounded up to whole rows.
int slotCount(int resources, int columns);

struct Tags
{
    QLatin1StringView indexType;
    QLatin1StringView positionType;
    QLatin1StringView directionType;
};

/// The place of resource `index` of `count` on the path.
Tags tagsOf(int index, int count, int columns);

} // namespace ZigzagLayout
