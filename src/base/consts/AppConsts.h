#pragma once

#include <QString>

struct CredentialsVO;

/// The constants of this build. Those that depend on the device or the settings are functions.
namespace AppConsts {

/// "ios", "android" or "web".
QString OS();
bool IS_IOS();
bool IS_ANDROID();
bool IS_MOBILE();

inline constexpr QLatin1StringView APP_VERSION{"4.6.3b241"};
inline constexpr QLatin1StringView BUILD_DATE{"29.09.2017"};
inline constexpr QLatin1StringView DEFAULT_LANGUAGE_CODE{"en-US"};
inline constexpr QLatin1StringView STRING_RESOURCE_PREFIX{"Gorvin_"};

CredentialsVO DEMO_USER_CREDS();

// Stored keys and files
inline constexpr QLatin1StringView SAVED_LAST_CREDS_SO_LOCAL_NAME{"last_creds"};
inline constexpr QLatin1StringView SAVED_USER_CREDS_SO_LOCAL_NAME{"user_creds_"};
inline constexpr QLatin1StringView LAST_LANG_FILE{"language.dat"};
inline constexpr QLatin1StringView LOCAL_LOGS_FOLDER{"logs/"};

// The training module
inline constexpr QLatin1StringView TRAINING_APP_LOCAL_PATH{"trainingApp"};
QString TRAINING_APP_REMOTE_PATH();
QString TRAINING_APP_NAME();
QString TRAINING_APP_MAIN_CLASS();

// Layout, in design pixels
inline constexpr int NAVIGATION_PANEL_WIDTH = 101;
inline constexpr int TRAINING_DETAILS_PANEL_WIDTH = 316;
inline constexpr int RIGHT_PANEL_WIDTH = 357;
inline constexpr int QUESTION_WINDOW_WIDTH = 780;
inline constexpr int TRAINING_EXPANDED_FIRST_PAGE_HEIGHT = 960;
inline constexpr int EXTENDED_TRAINING_CONTENT_WIDTH = 829;
inline constexpr int LIST_ITEM_HEIGHT = 40;
inline constexpr int GAME_GRAPH_LIST_WIDTH = 860;
inline constexpr int GAME_GRAPH_LIST_HEIGHT = 395;
inline constexpr int GAME_GRAPH_ITEM_HEIGHT = 322;
inline constexpr int LAUNCH_MENU_ITEM_SIZE = 160;
inline constexpr int TRAININGS_LIST_MAX_WIDTH = 835;
/// Everything to the right of the navigation panel.
int TRAINING_EXPANDED_DETAILS_PANEL_WIDTH();

} // namespace AppConsts
