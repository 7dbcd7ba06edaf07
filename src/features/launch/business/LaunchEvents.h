#pragma once

#include "features/launch/vo/InitialTrainingDataVO.h"
#include "session/business/EventType.h"
#include "session/business/Requests.h"
#include "session/vo/TrainingApplicationVO.h"

namespace CommandEvent {

/// Gives the request back with a fresh token. It is dropped when the user backs out of the demonstration's choices.
inline constexpr EventType<TrainingApplicationVO, TrainingApplicationVO> PREPARE_LAUNCHING_TRAINING_APPLICATION{
    "PREPARE_LAUNCHING_TRAINING_APPLICATION"};
/// Asked with the token and on the gateway of the given user, whoever is logged in.
inline constexpr EventType<std::shared_ptr<BaseUserVO>, InitialTrainingDataVO> GET_INITIAL_TRAINING_DATA{
    "GET_INITIAL_TRAINING_DATA"};
inline constexpr EventType<TrainingAppDetails, Value> GET_TRAINING_APP_REDIRECT_URL_COMMAND{
    "GET_TRAINING_APP_REDIRECT_URL_COMMAND"};

} // namespace CommandEvent
