#pragma once

#include <QLatin1StringView>

/// The kinds of resource, as the server names them.
namespace ResourceType {
inline constexpr QLatin1StringView DOWNLOAD{"download"};
inline constexpr QLatin1StringView QUESTIONNAIRE{"questionnaire"};
inline constexpr QLatin1StringView MODULE{"swf"};
inline constexpr QLatin1StringView VIDEO{"video"};
inline constexpr QLatin1StringView TRAINING{"training"};
inline constexpr QLatin1StringView TYPES[] = {DOWNLOAD, QUESTIONNAIRE, MODULE, VIDEO, TRAINING};

/// Exactly one of the five, in the same case.
bool isValid(const QString &type);
} // namespace ResourceType

/// The statuses that the app tells apart; any other counts as active.
namespace ItemStatus {
inline constexpr QLatin1StringView LOCKED{"locked"};
inline constexpr QLatin1StringView UNLOCKED{"unlocked"};
inline constexpr QLatin1StringView ACTIVE{"active"};
} // namespace ItemStatus

/// Where a resource stands on its track's path: open, the last open one before a locked one, the first locked one,
/// or locked behind another locked one.
namespace EnableState {
inline constexpr QLatin1StringView ENABLED{"ENABLED"};
inline constexpr QLatin1StringView LAST_ENABLED{"LAST_ENABLED"};
inline constexpr QLatin1StringView DISABLED{"DISABLED"};
inline constexpr QLatin1StringView FIRST_DISABLED{"FIRST_DISABLED"};
} // namespace EnableState

/// The resource-centre screen's main state: it takes touches only in the default one.
namespace MainViewStates {
inline constexpr QLatin1StringView DEFAULT{"default"};
inline constexpr QLatin1StringView DETAILS{"details"};
} // namespace MainViewStates

/// What a tapped resource asks the controller to open.
namespace ViewConstants {
inline constexpr QLatin1StringView VIDEO_STATE{"video"};
inline constexpr QLatin1StringView QUIZ_STATE{"quiz"};
inline constexpr QLatin1StringView MODULE_STATE{"module"};
} // namespace ViewConstants
