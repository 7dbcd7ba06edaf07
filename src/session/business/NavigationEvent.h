#pragma once

#include "session/business/EventType.h"

#include <QString>

/// Where the sliding training-details panel rests.
enum class TrainingDetailsPanelState {
    HIDE,            ///< Parked at the right edge, with only its handle showing.
    COMPLETELY_HIDE, ///< Off the screen.
    SIMPLE,          ///< A narrow strip with the simple view.
    EXTENDED,        ///< Wide open, with all its pages.
    UNDEFINED,       ///< Nowhere: it is being dragged.
};

constexpr bool isShown(TrainingDetailsPanelState state)
{
    return state == TrainingDetailsPanelState::SIMPLE || state == TrainingDetailsPanelState::EXTENDED;
}

struct TrainingDetailsRequest
{
    /// The trainee's user name. Without one the panel only moves.
    QString user;
    TrainingDetailsPanelState panelState = TrainingDetailsPanelState::UNDEFINED;
};

/// The requests by which one feature brings another onto the screen.
namespace NavigationEvent {

inline constexpr EventType<TrainingDetailsRequest, NoData> SHOW_USER_TRAINING_DETAILS{"SHOW_USER_TRAINING_DETAILS"};

} // namespace NavigationEvent
