/*
 * Ties each dialog's key to its class at compile time, so that the class alone fixes which data an
 * opener may pass and which result its handler gets. PopupFactory takes these constants twice:
 * registerPopup stores a maker under the key's text, and showPopup passes that text on and casts
 * the dialog it gets to the class. The cast is not checked at run time, so the class that a key is
 * registered with must be the one it is opened with.
 */
#pragma once

#include <QString>

/// A dialog's key. It names the dialog's class, from which the types of its data and its result follow.
template <typename Popup>
struct PopupType
{
    // The view does not own its text, which must outlive it, as the string literals below do. Two
    // constants with the same text would share one entry in the factory's map, where the later
    // registration replaces the earlier.
    QLatin1StringView key;
};

// Declarations are enough here, as PopupType holds no Popup. registerPopup and the typed showPopup
// read Popup::Data, so their callers need the dialog's full definition.
class BasePopup;
class ChooseTrainingPlanPopup;
class ColumnChartPopup;
class ConfirmPopup;
class ContactSupportPopup;
class CorrectAnswersPopup;
class GameGraphPopup;
class LanguageSelectionPopup;
class MessagePopup;
class ModulePopup;
class NewIDMessagePopup;
class NewUserIDPopUp;
class PicturePickerPopup;
class ProductSelectionPopup;
class QuizesPopup;
class SelectOrganizationPopup;
class SendPdfPopup;
class SessionExpiredPopup;
class SettingsMessagePopup;
class ShowProgressPopup;
class TrainingAppLaunchPopup;
class TrainingTimeChartPopup;
class TrendsDetailsPopup;
class VideoPopup;
class ZRTGraphPopup;

namespace PopupTypes {

inline constexpr PopupType<ConfirmPopup> CONFIRM_POPUP{QLatin1StringView("CONFIRM_POPUP")};
inline constexpr PopupType<SelectOrganizationPopup> SELECT_POPUP{QLatin1StringView("SELECT_POPUP")};
inline constexpr PopupType<MessagePopup> MESSAGE_POPUP{QLatin1StringView("MESSAGE_POPUP")};
inline constexpr PopupType<NewIDMessagePopup> NEW_ID_MESSAGE_POPUP{QLatin1StringView("NEW_ID_MESSAGE_POPUP")};
inline constexpr PopupType<SettingsMessagePopup> SETTINGS_MESSAGE_POPUP{QLatin1StringView("SETTINGS_MESSAGE_POPUP")};
inline constexpr PopupType<ColumnChartPopup> GRAPH_POPUP{QLatin1StringView("GRAPH_POPUP")};
inline constexpr PopupType<TrainingTimeChartPopup> TIME_GRAPH_POPUP{QLatin1StringView("TIME_GRAPH_POPUP")};
inline constexpr PopupType<GameGraphPopup> GAME_GRAPH_POPUP{QLatin1StringView("GAME_GRAPH_POPUP")};
inline constexpr PopupType<ZRTGraphPopup> ZRT_GRAPH_POPUP{QLatin1StringView("ZRT_GRAPH_POPUP")};
inline constexpr PopupType<NewUserIDPopUp> NEW_USER_POPUP{QLatin1StringView("NEW_USER_POPUP")};
inline constexpr PopupType<SessionExpiredPopup> SESSION_EXPIRED_POPUP{QLatin1StringView("SESSION_EXPIRED_POPUP")};
inline constexpr PopupType<ShowProgressPopup> SHOW_PROGRESS_POPUP{QLatin1StringView("SHOW_PROGRESS_POPUP")};
// The key's text differs from the constant's name, so an opener that passes a bare key needs
// SEND_PDF_POPUP.
inline constexpr PopupType<SendPdfPopup> SEND_EMAIL_POPUP{QLatin1StringView("SEND_PDF_POPUP")};
inline constexpr PopupType<ContactSupportPopup> CONTACT_SUPPORT_POPUP{QLatin1StringView("CONTACT_SUPPORT_POPUP")};
// With BasePopup itself as the class, registerPopup leaves out setExtData: the maker sets the
// message and drops any data.
inline constexpr PopupType<BasePopup> QUESTIONNAIRE_POPUP{QLatin1StringView("QUESTIONNAIRE_POPUP")};
inline constexpr PopupType<ChooseTrainingPlanPopup> CHOOSE_TRAINING_PLAN_POPUP{
    QLatin1StringView("CHOOSE_TRAINING_PLAN_POPUP")};
inline constexpr PopupType<CorrectAnswersPopup> CORRECT_ANSWERS_POPUP{QLatin1StringView("CORRECT_ANSWERS_POPUP")};
inline constexpr PopupType<QuizesPopup> QUIZ_POPUP{QLatin1StringView("QUIZ_POPUP")};
inline constexpr PopupType<ModulePopup> MODULE_POPUP{QLatin1StringView("MODULE_POPUP")};
inline constexpr PopupType<VideoPopup> VIDEO_POPUP{QLatin1StringView("VIDEO_POPUP")};
inline constexpr PopupType<TrainingAppLaunchPopup> TRAINING_APP_LAUNCH_POPUP{
    QLatin1StringView("TRAINING_APP_LAUNCH_POPUP")};
inline constexpr PopupType<ProductSelectionPopup> PRODUCT_SELECTION_POPUP{QLatin1StringView("PRODUCT_SELECTION_POPUP")};
inline constexpr PopupType<LanguageSelectionPopup> LANGUAGE_SELECTION_POPUP{
    QLatin1StringView("LANGUAGE_SELECTION_POPUP")};
inline constexpr PopupType<TrendsDetailsPopup> TRENDS_DETAILS{QLatin1StringView("TRENDS_DETAILS")};
inline constexpr PopupType<PicturePickerPopup> PICTURE_PICKER_POPUP{QLatin1StringView("PICTURE_PICKER_POPUP")};

} // namespace PopupTypes
