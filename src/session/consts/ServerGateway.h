#pragma once

#include <QString>

/// The paths that follow a server's base URL.
namespace ServerGateway {

inline constexpr QLatin1StringView NON_TOKEN_GATEWAY{"ntgw/"};
inline constexpr QLatin1StringView TRAINEE_TOKEN_GATEWAY{"ttgw/"};
inline constexpr QLatin1StringView COACH_TOKEN_GATEWAY{"ctgw/"};
inline constexpr QLatin1StringView WENDREL_GATEWAY{"wendrel/"};

} // namespace ServerGateway
