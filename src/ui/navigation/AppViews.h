#pragma once

#include <QString>

/// The names by which screens are asked for.
namespace AppViews {

inline constexpr QLatin1StringView LOGIN_VIEW{"LOGIN_VIEW"};
inline constexpr QLatin1StringView HOME_VIEW{"HOME_VIEW"};
inline constexpr QLatin1StringView TRAININGS_VIEW{"TRAININGS_VIEW"};
inline constexpr QLatin1StringView SETTINGS_VIEW{"SETTINGS_VIEW"};
inline constexpr QLatin1StringView DUMMY_VIEW{"DUMMY_VIEW"};
inline constexpr QLatin1StringView NEW_ID_VIEW{"NEW_ID_VIEW"};
inline constexpr QLatin1StringView WENDREL_VIEW{"WENDREL_VIEW"};
inline constexpr QLatin1StringView REPORTS_VIEW{"REPORTS_VIEW"};

// These three have no screen of their own.
inline constexpr QLatin1StringView TRAINING_BROWSE_VIEW{"TRAINING_BROWSE_VIEW"};
inline constexpr QLatin1StringView HELP_VIEW{"HELP_VIEW"};
/// The expanded training details panel.
inline constexpr QLatin1StringView EXTENDED_OVERLAY{"EXTENDED_OVERLAY"};

inline bool namesScreen(const QString &name)
{
    return name != TRAINING_BROWSE_VIEW && name != HELP_VIEW && name != EXTENDED_OVERLAY;
}

/// The state in which a logout leaves the login screen.
inline constexpr QLatin1StringView LOGIN_NORMAL_STATE{"normal"};

} // namespace AppViews
