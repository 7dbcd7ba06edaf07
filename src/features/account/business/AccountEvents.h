/*
 * Ties each command name of the account feature to the request type it takes and the result type
 * its success handler receives.
 */
#pragma once

#include "session/business/EventType.h"
#include "session/business/Requests.h"
#include "session/vo/CreatedTrainingVO.h"

namespace CommandEvent {
inline constexpr EventType<NewTrainingRequest, CreatedTrainingVO> START_NEW_TRAINING{"START_NEW_TRAINING"};
inline constexpr EventType<EmailRequest, bool> SEND_EMAIL_COMMAND{"SEND_EMAIL_COMMAND"};
inline constexpr EventType<ContactFormRequest, bool> SEND_CONTACT_FORM_COMMAND{"SEND_CONTACT_FORM_COMMAND"};
} // namespace CommandEvent
