#pragma once

/// The roles that may use the app, by the server's ids.
namespace UserRoleType {

inline constexpr int COACH = 2;
inline constexpr int TRAINEE = 3;

constexpr bool isValid(int role)
{
    return role == COACH || role == TRAINEE;
}

} // namespace UserRoleType
