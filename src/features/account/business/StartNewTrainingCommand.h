#pragma once

#include "session/business/Command.h"
#include "session/business/Requests.h"
#include "session/vo/CreatedTrainingVO.h"

/// Creates a training ID. Every failure shows one message of its own in place of the failure popup.
class StartNewTrainingCommand final : public Command<NewTrainingRequest, CreatedTrainingVO>
{
    void execute() override;
    void onAnswer(const Value &answer);
    void onCommandFailed(const Fault &fault, bool showPopup) override;
};
