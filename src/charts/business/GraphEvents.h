#pragma once

#include "charts/vo/DosesVO.h"
#include "charts/vo/GameGraphVO.h"
#include "charts/vo/SessionsVO.h"
#include "charts/vo/TimeGraphVO.h"
#include "session/business/EventType.h"
#include "session/business/Requests.h"

/// A session's graph as the server sent it, with the counter that it was asked for.
struct SessionGraphResult
{
    int sessionCounter = 0;
    Value data;
};

// A lone text is the trainee's user name.
namespace CommandEvent {

/// `IndexGraphUtil` and `TimeGraphUtil` make day lists of these two results.
inline constexpr EventType<QString, Value> GET_INDEX_GRAPH_DATA{"GET_INDEX_GRAPH_DATA"};
inline constexpr EventType<QString, Value> GET_TIME_GRAPH_DATA{"GET_TIME_GRAPH_DATA"};

inline constexpr EventType<QString, QList<TimeGraphVO>> GET_DATA_FOR_TIME_GRAPH{"GET_DATA_FOR_TIME_GRAPH"};
inline constexpr EventType<QString, QList<GameGraphVO>> GET_GAMES_GRAPH_DATA{"GET_GAMES_GRAPH_DATA"};
inline constexpr EventType<BlockGraphRequest, QList<SessionsVO>> GET_BLOCK_GRAPH_DATA{"GET_BLOCK_GRAPH_DATA"};
inline constexpr EventType<DoseGraphRequest, DosesVO> GET_DOSE_GRAPH_DATA{"GET_DOSE_GRAPH_DATA"};
inline constexpr EventType<SessionRequest, SessionGraphResult> GET_SESSION_GRAPH_DATA{"GET_SESSION_GRAPH_DATA"};
inline constexpr EventType<SessionRequest, Value> GET_DOSE_FOR_SESSION_GRAPH_DATA{"GET_DOSE_FOR_SESSION_GRAPH_DATA"};

} // namespace CommandEvent
