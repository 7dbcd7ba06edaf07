/*
 * Gathers the fixed values that both sides of the server protocols must agree on. Periods, method
 * names and paths are inline constexpr, so the header can be included in many sources and still
 * define each of them once. The addresses are functions because the settings are known only at run
 * time. An identifier can be renamed freely within the program, but its string is what the server
 * sees and must stay as the server expects it.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

/// The constants of the servers' protocols: periods, addresses, remote method names and resource-centre paths.
namespace ServerConsts {

// Period of the token renewal timer in NetworkController. The first renewal comes five minutes
// after the timer starts, not at its start, and resetRenewTokenTimer begins the five minutes anew.
inline constexpr std::chrono::minutes TOKEN_RENEWER_DELAY{5};
// Interval of the probes that run after the connection is lost. It is separate from the 2, 4, 8...
// second delays between the retries of a single check.
inline constexpr std::chrono::seconds CHECK_CONNECTION_DELAY{15};

/// The number by which the servers know this app.
inline constexpr int SYSTEM_ID = 4;

// The addresses come from the settings.
QStringList SERVER_URLS();
QString WENDREL_SERVER_URL();
// This address and the two below are files under the one media server setting, so they move
// together when it changes.
QString LOGIN_NOTIFICATION_URL();
QString CLIENT_SETTINGS_URL();
QString CHECK_NETWORK_URL();

// Signing in
inline constexpr QLatin1StringView GET_STRINGS{"get_string_array"};
inline constexpr QLatin1StringView GET_LANGUAGES{"get_languages"};
inline constexpr QLatin1StringView GET_LOGIN_INFO{"get_login_info"};
inline constexpr QLatin1StringView FORGOT_RESET_CREDENTIALS{"forgot_credentials_reset_credentials"};
inline constexpr QLatin1StringView RENEW_TOKEN{"renew_token"};
inline constexpr QLatin1StringView GET_NOLT_SERVERS_FOR_TESTING{"get_nolt_servers_for_testing"};
inline constexpr QLatin1StringView GET_INITIAL_TRAINING_DATA{"get_initial_training_data"};
inline constexpr QLatin1StringView GET_TRAINING_APP_REDIRECT_URL{"get_redirect_url"};

// The user's own account
inline constexpr QLatin1StringView GET_USER_SETTINGS{"get_user_settings"};
// The identifiers in this group say USER where the strings of the setters say role. Search for the
// string, not the identifier, when matching a call to the server's side.
inline constexpr QLatin1StringView SET_USER_NAME{"set_role_name"};
inline constexpr QLatin1StringView SET_USER_EMAIL{"set_role_email"};
// Holds the same string as SET_ROLE_TIME_ZONE further down, so both constants name one remote
// method. If the server renames it, both have to change.
inline constexpr QLatin1StringView SET_USER_TIMEZONE{"set_role_time_zone"};
inline constexpr QLatin1StringView SET_USER_LANGUAGE{"set_role_languagecode"};
inline constexpr QLatin1StringView SET_ROLE_PASSWORD{"set_role_password"};
inline constexpr QLatin1StringView GET_PRODUCTS{"get_products"};
inline constexpr QLatin1StringView GET_ALL_COACHES_IN_CLINIC{"get_all_coaches_in_clinic"};
inline constexpr QLatin1StringView GET_FEED_MESSAGES{"get_feed_messages"};
// The string speaks of one message, while the delegate's operation is called
// setFeedMessagesStatus. The string decides.
inline constexpr QLatin1StringView SET_FEED_MESSAGE_STATUS{"set_feed_message_status"};

// Reading trainings
inline constexpr QLatin1StringView GET_TRAININGS_LIST{"get_trainings"};
inline constexpr QLatin1StringView GET_TRAINING_DATA{"get_view_training_layout_training_data"};
inline constexpr QLatin1StringView GET_ZRT_DATA{"get_zrt_data"};
inline constexpr QLatin1StringView GET_CALENDAR_DATA{"get_calendar_data"};
inline constexpr QLatin1StringView GET_TREATMENT_INFO{"get_treatment_info"};
inline constexpr QLatin1StringView GET_TRAINING_PLAN_DATA{"get_training_plan_data"};
inline constexpr QLatin1StringView GET_EXTENDED_PLANS{"get_extended_plans"};
inline constexpr QLatin1StringView GET_TRAINING_STATUS{"get_training_status"};
inline constexpr QLatin1StringView GET_STATUS_FOR_ADD_DAYS{"get_status_for_add_days"};
inline constexpr QLatin1StringView GET_TRAINING_PLAN_CURRENT_WEIGHT{"get_training_plan_current_weight"};
// The string writes "treatmentid" as one word, and the delegate's method is spelled differently
// again, so a search for one spelling misses the others.
inline constexpr QLatin1StringView GET_TREATMENTID_IS_EXTENDED_TRAINING_ENABLED{
    "get_treatmentid_is_extended_training_enabled"};
inline constexpr QLatin1StringView GET_SESSIONS{"get_sessions"};
// Identifier and string differ by a letter: DOZES here, "doses" on the wire.
inline constexpr QLatin1StringView GET_DOZES{"get_doses"};
inline constexpr QLatin1StringView GET_INDEX_GRAPH_DATA{"get_index_graph_data"};
// Equal to GET_DATA_FOR_TIME_GRAPH on the next line. The two identifiers lead to one remote
// method, so a change to one string has to be made in the other as well.
inline constexpr QLatin1StringView GET_TIME_GRAPH_DATA{"get_data_for_time_graph"};
inline constexpr QLatin1StringView GET_DATA_FOR_TIME_GRAPH{"get_data_for_time_graph"};
inline constexpr QLatin1StringView GET_GAMES_GRAPH_DATA{"get_games_graph_data"};
inline constexpr QLatin1StringView GET_SESSION_GRAPH_DATA{"get_session_graph_data"};
inline constexpr QLatin1StringView GET_DOSE_GRAPH_DATA{"get_dose_graph_data"};
// The string puts "for_session" last, unlike the identifier. Without that ending it would equal
// GET_DOSE_GRAPH_DATA and call another method.
inline constexpr QLatin1StringView GET_DOSE_FOR_SESSION_GRAPH_DATA{"get_dose_graph_data_for_session"};
inline constexpr QLatin1StringView GET_BLOCK_GRAPH_DATA{"get_block_graph_data"};

// Changing trainings
inline constexpr QLatin1StringView START_NEW_TRAINING{"start_new_training"};
inline constexpr QLatin1StringView CHANGE_TRAINING_CREDENTIALS{"change_training_credentials"};
inline constexpr QLatin1StringView SET_COACH_FOR_TRAINING{"set_coach_for_training"};
inline constexpr QLatin1StringView SET_TRAINING_STATUS{"set_training_status"};
inline constexpr QLatin1StringView ADD_TRAINING_DAYS{"add_training_days"};
inline constexpr QLatin1StringView SET_TRAINING_WEIGHT{"set_training_weight"};
inline constexpr QLatin1StringView REMOVE_EXERCISE_FROM_TRAINING{"remove_exercise_from_training"};
// Singular in the string, although the delegate's operation is setMandatoryBreakSettings.
inline constexpr QLatin1StringView SET_MANDATORY_BREAK_SETTING{"set_mandatory_break_setting"};
inline constexpr QLatin1StringView SET_ROLE_TIME_ZONE{"set_role_time_zone"};
inline constexpr QLatin1StringView SET_TREATMENT_SETTING{"set_treatment_setting"};
inline constexpr QLatin1StringView EXTEND_TRAINING{"extend_training"};

// Reports
inline constexpr QLatin1StringView GET_ACCOUNT_TRENDS_DATA{"get_account_trends_data"};
inline constexpr QLatin1StringView GET_TRENDS_LIST{"get_trends_list"};
inline constexpr QLatin1StringView GET_TRENDS_DETAIL{"get_trends_detail"};

// E-mail
inline constexpr QLatin1StringView GET_USER_DETAILS_PDF{"get_user_details_pdf"};
inline constexpr QLatin1StringView GET_TRAINING_PLAN_PDF{"get_training_plan_pdf"};
inline constexpr QLatin1StringView GET_PROGRESS_REPORT_PDF{"get_progress_report_pdf"};
inline constexpr QLatin1StringView SEND_EMAIL{"send_email"};
inline constexpr QLatin1StringView SEND_CONTACT_FORM{"send_contact_form"};

// The treatment questionnaire
inline constexpr QLatin1StringView GET_QUESTIONNAIRE{"get_questionnaire"};
inline constexpr QLatin1StringView GET_QUESTIONNAIRE_ANSWERS{"get_questionnaire_answers"};
inline constexpr QLatin1StringView SET_ALDOVA_QUESTIONNAIRE_ANSWER{"set_aldova_questionnaire_answer"};

// The resource centre
inline constexpr QLatin1StringView INIT_WENDREL_URL{"init/"};
// The paths of this group end in a slash and have none in front. WendrelDelegate::call joins them
// directly to its gateway URL, so the URL must bring the slash that separates them.
inline constexpr QLatin1StringView VIDEO_START{"videostart/"};
inline constexpr QLatin1StringView VIDEO_PROGRESS{"videoprogress/"};
inline constexpr QLatin1StringView QUIZ_START{"quizstart/"};
inline constexpr QLatin1StringView QUESTIONNAIRE_START{"questionnairestart/"};
inline constexpr QLatin1StringView QUESTION_ANSWER{"questionanswer/"};
// The identifier says MODULE, the path says "swfstart/"; the path is what is requested.
inline constexpr QLatin1StringView MODULE_START{"swfstart/"};
inline constexpr QLatin1StringView RESOURCE_DONE{"resourcedone/"};
inline constexpr QLatin1StringView DEV_RESET{"devreset/"};
inline constexpr QLatin1StringView EMAIL_RESOURCE{"emailresource/"};

} // namespace ServerConsts
