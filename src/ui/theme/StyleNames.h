/*
 * Gives each style name one constant, so that a misspelt constant fails to compile where a
 * misspelt literal would pass. The constants are views of string literals: they allocate nothing
 * and stay valid for the whole run. A name holds no blank, since a blank would split it in two
 * within a list.
 */
#pragma once

#include <QLatin1StringView>

/// Style names that C++ hands to controls. Several go on one control as a list separated by blanks.
namespace StyleNames {
inline constexpr QLatin1StringView ALWAYS_INVISIBLE_SCROLLBARS_LIST{"alwaysInvisibleScrollbarsList"};
inline constexpr QLatin1StringView ALWAYS_VISIBLE_SCROLLBARS_LIST{"alwaysVisibleScrollbarsList"};
inline constexpr QLatin1StringView AUTHORIZATION_BACKGROUND{"authorizationBackground"};
// The values of these three differ in their last two capitals alone.
inline constexpr QLatin1StringView ALDOVA_VN{"aldovaVN"};
inline constexpr QLatin1StringView ALDOVA_HZ{"aldovaHZ"};
inline constexpr QLatin1StringView ALDOVA_KX{"aldovaKX"};
inline constexpr QLatin1StringView COMPANY_LABEL{"companyLabel"};
inline constexpr QLatin1StringView DEMO_BUTTON{"demoButton"};
inline constexpr QLatin1StringView DESCRIPTION_LABEL{"descriptionLabel"};
inline constexpr QLatin1StringView DISABLED_LABEL{"disabledLabel"};
inline constexpr QLatin1StringView ERROR_LABEL{"errorLabel"};
inline constexpr QLatin1StringView FONT_SIZE_22{"fontSize22"};
inline constexpr QLatin1StringView FORGOT_PASS_HEADER{"forgotPassHeader"};
// This text is also the beginning of the next one, "goToTrainingsButton", so a search of a list by
// prefix or substring would take one for the other; only whole names tell them apart.
inline constexpr QLatin1StringView GO_TO_TRAINING{"goToTraining"};
inline constexpr QLatin1StringView GO_TO_TRAININGS_BUTTON{"goToTrainingsButton"};
inline constexpr QLatin1StringView HEADER_LABEL{"headerLabel"};
inline constexpr QLatin1StringView ITEM_STYLE{"itemStyle"};
inline constexpr QLatin1StringView LOGIN_ERROR_LABEL{"loginErrorLabel"};
inline constexpr QLatin1StringView LOGIN_LABEL{"loginLabel"};
inline constexpr QLatin1StringView MY_SETTINGS{"mySettings"};
inline constexpr QLatin1StringView MY_TRAINING{"myTraining"};
// The value keeps ID in capitals; "newIdButton" would be a different string.
inline constexpr QLatin1StringView NEW_ID_BUTTON{"newIDButton"};
inline constexpr QLatin1StringView NOTIFICATION_HEADER_LABEL{"notificationHeaderLabel"};
inline constexpr QLatin1StringView WENDREL{"wendrel"};
inline constexpr QLatin1StringView REPORTS{"reports"};
inline constexpr QLatin1StringView RIGHT_SIDE_CONTENT_BACKGROUND{"rightSideContentBackground"};
inline constexpr QLatin1StringView SMALL_BUTTON{"smallButton"};
inline constexpr QLatin1StringView TEST_ICON{"testIcon"};
inline constexpr QLatin1StringView TITLE_LABEL{"titleLabel"};
inline constexpr QLatin1StringView TRAININGS_VIEW{"trainingsView"};
inline constexpr QLatin1StringView TRANSPARENT_BUTTON{"transparentButton"};
inline constexpr QLatin1StringView UNDO_BUTTON{"undoButton"};
inline constexpr QLatin1StringView VIEW_DATA_BUTTON{"viewDataButton"};
inline constexpr QLatin1StringView WEB_OR_TRAINING{"webOrTraining"};
// The values of this constant and the next end in "Label", which the identifiers leave out. The
// value is what a control receives.
inline constexpr QLatin1StringView LOGIN_BLOCKING_NOTIFICATION_HEADER{"loginBlockingNotificationHeaderLabel"};
inline constexpr QLatin1StringView LOGIN_BLOCKING_NOTIFICATION_DESCRIPTION{"loginBlockingNotificationDescriptionLabel"};
} // namespace StyleNames
