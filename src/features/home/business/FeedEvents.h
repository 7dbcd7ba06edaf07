#pragma once

#include "features/home/vo/FeedMessageVO.h"
#include "session/business/EventType.h"
#include "session/business/Requests.h"

namespace CommandEvent {

/// Takes the page number; page 1 has the newest messages.
inline constexpr EventType<int, QList<FeedMessageVO>> GET_FEED_MESSAGES{"GET_FEED_MESSAGES"};
inline constexpr EventType<FeedMessageStatusRequest, Value> SET_FEED_MESSAGE_STATUS{"SET_FEED_MESSAGE_STATUS"};

} // namespace CommandEvent
