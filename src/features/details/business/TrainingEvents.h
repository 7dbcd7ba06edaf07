#pragma once

#include "features/details/vo/TreatmentInfoVO.h"
#include "session/business/CommandEvent.h"

#include <optional>

// A lone text is the trainee's user name, a lone number the training's role id.
namespace CommandEvent {

inline constexpr EventType<TreatmentInfoRequest, std::optional<TreatmentInfoVO>> GET_TREATMENT_INFO{
    "GET_TREATMENT_INFO"};
/// The result is a signed percentage.
inline constexpr EventType<double, Value> GET_TRAINING_PLAN_CURRENT_WEIGHT{"GET_TRAINING_PLAN_CURRENT_WEIGHT"};
/// The result is a code.
inline constexpr EventType<TrainingWeightRequest, Value> SET_TRAINING_WEIGHT{"SET_TRAINING_WEIGHT"};
inline constexpr EventType<QString, Value> GET_TRAINING_PLAN_DATA{"GET_TRAINING_PLAN_DATA"};
inline constexpr EventType<int, Value> GET_TREATMENTID_IS_EXTENDED_TRAINING_ENABLED{
    "GET_TREATMENTID_IS_EXTENDED_TRAINING_ENABLED"};

} // namespace CommandEvent
