#pragma once

#include "features/reports/vo/TrendsListVO.h"
#include "session/business/EventType.h"
#include "session/business/Requests.h"

#include <memory>

namespace CommandEvent {

/// One level of the reports tree, for a node id; 0 asks for the top.
inline constexpr EventType<TrendsRequest, std::shared_ptr<TrendsListVO>> GET_TRENDS_LIST{"GET_TRENDS_LIST"};
/// The report of one training.
inline constexpr EventType<TrendsRequest, std::shared_ptr<ReportDetailsGridVO>> GET_TRENDS_DETAIL{"GET_TRENDS_DETAIL"};
/// The accounts' figures alone. The reports screen asks for whole levels instead.
inline constexpr EventType<TrendsRequest, std::shared_ptr<TrendsGridVO>> GET_ACCOUNT_TRENDS_DATA{
    "GET_ACCOUNT_TRENDS_DATA"};

} // namespace CommandEvent
