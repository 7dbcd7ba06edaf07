#pragma once

#include "base/reflections/Value.h"
#include "session/business/CommandVO.h"
#include "session/business/EventType.h"
#include "session/business/Requests.h"
#include "session/vo/CalendarSessionVO.h"
#include "session/vo/CoachVO.h"
#include "session/vo/DaysStatusVO.h"
#include "session/vo/LanguageVO.h"
#include "session/vo/LoginInfoVO.h"
#include "session/vo/ProductListVO.h"
#include "session/vo/SettingsVO.h"
#include "session/vo/TrainingApplicationVO.h"
#include "session/vo/TrainingListVO.h"
#include "session/vo/TrainingVO.h"
#include "session/vo/ZRTDataItemVO.h"

#include <QHash>

#include <any>
#include <optional>

/// The doses of a session as the server sent them, with the counter that they were asked for.
struct DosesResult
{
    Value result;
    int sessionCounter = 0;
};

/// The event types that several features raise. A feature adds those of its own commands to this namespace.
/// A result of type `Value` is the server's answer as it came.
namespace CommandEvent {

inline constexpr EventType<QList<CommandVO>, NoData> EXECUTE_SEQUENCE{"EXECUTE_SEQUENCE"};
/// The result is that of the entry that answered last.
inline constexpr EventType<QList<CommandVO>, std::any> EXECUTE_PARALLEL{"EXECUTE_PARALLEL"};
inline constexpr EventType<NoData, Value> RENEW_TOKEN{"RENEW_TOKEN"};

// Languages

/// Takes a language code.
inline constexpr EventType<QString, QHash<QString, QString>> GET_STRINGS{"GET_STRINGS"};
/// Takes `ServerConsts::SYSTEM_ID`.
inline constexpr EventType<int, QList<LanguageVO>> GET_LANGUAGES{"GET_LANGUAGES"};

// The user's own account

/// Takes a role id; 0 for the user's own.
inline constexpr EventType<int, SettingsVO> GET_USER_SETTINGS{"GET_USER_SETTINGS"};
inline constexpr EventType<QString, Value> SET_USER_NAME{"SET_USER_NAME"};
inline constexpr EventType<QString, Value> SET_USER_EMAIL{"SET_USER_EMAIL"};
inline constexpr EventType<QString, Value> SET_USER_LANGUAGE{"SET_USER_LANGUAGE"};
inline constexpr EventType<double, Value> SET_USER_TIMEZONE{"SET_USER_TIMEZONE"};
inline constexpr EventType<RolePasswordRequest, Value> SET_ROLE_PASSWORD{"SET_ROLE_PASSWORD"};
inline constexpr EventType<NoData, ProductLists> GET_PRODUCTS{"GET_PRODUCTS"};
inline constexpr EventType<NoData, QList<CoachVO>> GET_ALL_COACHES_IN_CLINIC{"GET_ALL_COACHES_IN_CLINIC"};

// Trainings. A lone text is the trainee's user name, a lone number the training's role id.

inline constexpr EventType<TrainingsListRequest, QList<TrainingVO>> GET_TRAININGS_LIST{"GET_TRAININGS_LIST"};
inline constexpr EventType<QString, std::optional<TrainingListVO>> GET_TRAINING_DATA{"GET_TRAINING_DATA"};
inline constexpr EventType<QString, QList<ZRTDataItemVO>> GET_ZRT_DATA{"GET_ZRT_DATA"};
inline constexpr EventType<QString, QList<CalendarSessionVO>> GET_CALENDAR_DATA{"GET_CALENDAR_DATA"};
inline constexpr EventType<SessionsRequest, Value> GET_SESSIONS_DATA{"GET_SESSIONS_DATA"};
inline constexpr EventType<SessionRequest, DosesResult> GET_DOSES_DATA{"GET_DOSES_DATA"};
inline constexpr EventType<double, Value> GET_EXTENDED_PLANS{"GET_EXTENDED_PLANS"};
inline constexpr EventType<double, Value> GET_TRAINING_STATUS{"GET_TRAINING_STATUS"};
inline constexpr EventType<int, std::optional<DaysStatusVO>> GET_STATUS_FOR_ADD_DAYS{"GET_STATUS_FOR_ADD_DAYS"};

inline constexpr EventType<TrainingCredentialsRequest, Value> CHANGE_TRAINING_CREDENTIALS{
    "CHANGE_TRAINING_CREDENTIALS"};
inline constexpr EventType<CoachForTrainingRequest, Value> SET_COACH_FOR_TRAINING{"SET_COACH_FOR_TRAINING"};
inline constexpr EventType<double, Value> SET_TRAINING_STATUS{"SET_TRAINING_STATUS"};
inline constexpr EventType<TrainingDaysRequest, Value> ADD_TRAINING_DAYS{"ADD_TRAINING_DAYS"};
inline constexpr EventType<RemoveExerciseRequest, Value> REMOVE_EXERCISE_FROM_TRAINING{"REMOVE_EXERCISE_FROM_TRAINING"};
inline constexpr EventType<int, Value> SET_MANDATORY_BREAK_SETTING{"SET_MANDATORY_BREAK_SETTING"};
inline constexpr EventType<RoleTimeZoneRequest, Value> SET_ROLE_TIME_ZONE{"SET_ROLE_TIME_ZONE"};
inline constexpr EventType<TreatmentSettingRequest, Value> SET_TREATMENT_SETTING{"SET_TREATMENT_SETTING"};
inline constexpr EventType<ExtendTrainingRequest, Value> EXTEND_TRAINING{"EXTEND_TRAINING"};

// Raised by one feature and served by another

inline constexpr EventType<LoginInfoVO, LoginResult> GET_LOGIN_INFO{"GET_LOGIN_INFO"};
/// Succeeds when the module has exited or its download was cancelled.
inline constexpr EventType<TrainingApplicationVO, NoData> LAUNCH_TRAINING_APPLICATION{"LAUNCH_TRAINING_APPLICATION"};
/// Takes the texts of a credentials sheet as they go on the wire.
inline constexpr EventType<Record, NoData> SEND_USER_DETAILS_PDF{"get_user_details_pdf"};
inline constexpr EventType<TrainingPlanPdfRequest, NoData> GET_TRAINING_PLAN_PDF{"GET_TRAINING_PLAN_PDF"};
inline constexpr EventType<QString, NoData> GET_PROGRESS_REPORT_PDF{"GET_PROGRESS_REPORT_PDF"};
/// Takes a resource id; see `AppEvents::resourceEmailed`.
inline constexpr EventType<int, NoData> EMAIL_RESOURCE{"EMAIL_RESOURCE"};

} // namespace CommandEvent
