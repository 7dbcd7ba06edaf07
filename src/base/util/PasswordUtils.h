#pragma once

#include <QString>

/// Rates a new password for the strength dot. The rating only informs; it never blocks.
namespace PasswordUtils {

inline constexpr int NO_PASSWORD = 0;
inline constexpr int PASSWORD_STRENGTH_WEAK = 1;
inline constexpr int PASSWORD_STRENGTH_NORMAL = 2;
inline constexpr int PASSWORD_STRENGTH_GOOD = 3;
inline constexpr int PASSWORD_STRENGTH_STRONG = 3;

/// What a password field shows in place of a stored password.
inline const QString DUMMY_PASSWORD = QStringLiteral("●●●●●");

int getPasswordStrength(const QString &password, const QString &userName = {});

} // namespace PasswordUtils
