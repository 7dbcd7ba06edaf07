#pragma once

#include <QString>

#include <algorithm>
#include <array>

/// The pictures of the training exercises.
namespace GamesIcons {

inline constexpr std::array GAME_IDS{3,  7,  8,  9,  14, 17, 19, 20, 21, 22, 23,  24,  25,  26,  27,  29,
                                     30, 31, 32, 33, 47, 48, 49, 52, 53, 54, 58,  63,  74,  75,  76,  85,
                                     86, 87, 88, 89, 90, 91, 92, 93, 94, 99, 100, 101, 102, 125, 126, 128};

/// The picture key of an exercise; empty for an exercise without a picture.
inline QString PROVIDER_BIG(int gameId)
{
    return std::ranges::binary_search(GAME_IDS, gameId) ? QStringLiteral("SCREEN_GAME_%1_01_BIG").arg(gameId)
                                                        : QString();
}

} // namespace GamesIcons
