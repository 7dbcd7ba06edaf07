#pragma once

#include "features/resources/vo/TrackVO.h"
#include "session/business/EventType.h"

/// The requests of the resource centre. Each takes the fields it posts, but for the token and the curriculum type,
/// and gives the server's reply as it came.
namespace CommandEvent {
inline constexpr EventType<NoData, TrackList> INIT_WENDREL_EVENT{"INIT_WENDREL_EVENT"};
inline constexpr EventType<Record, Value> VIDEO_START{"VIDEO_START"};
inline constexpr EventType<Record, Value> VIDEO_PROGRESS{"VIDEO_PROGRESS"};
inline constexpr EventType<Record, Value> QUIZ_START{"QUIZ_START"};
inline constexpr EventType<Record, Value> QUESTIONNAIRE_START{"QUESTIONNAIRE_START"};
inline constexpr EventType<Record, Value> OPTIONS_QUESTION_ANSWER{"OPTIONS_QUESTION_ANSWER"};
inline constexpr EventType<Record, Value> FREE_TEXT_QUESTION_ANSWER{"FREE_TEXT_QUESTION_ANSWER"};
inline constexpr EventType<Record, Value> MODULE_START{"MODULE_START"};
inline constexpr EventType<Record, Value> RESOURCE_DONE{"RESOURCE_DONE"};
inline constexpr EventType<NoData, Value> DEV_RESET{"DEV_RESET"};
} // namespace CommandEvent

void registerWendrelCommands();
