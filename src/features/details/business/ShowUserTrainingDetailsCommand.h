#pragma once

#include "session/business/Command.h"
#include "session/business/NavigationEvent.h"

/// Moves the details panel, and once it is open loads the trainee, unless the panel holds fresh data of theirs.
/// A request that is overtaken while it waits for the panel is dropped without loading.
class ShowUserTrainingDetailsCommand final : public Command<TrainingDetailsRequest, NoData>
{
public:
    static constexpr std::chrono::milliseconds UPDATE_MAX_TIME_DELTA{300'000};

    ShowUserTrainingDetailsCommand();

private:
    void execute() override;
    bool needsReload() const;
    void onPanelOpen();
    void onOvertaken();
};
