#pragma once

#include "session/business/Command.h"
#include "session/business/CommandEvent.h"

/// Loads the doses of a session. The answer does not name the session, so the command adds its counter.
class GetDosesCommand final : public Command<SessionRequest, DosesResult>
{
    void execute() override;
};
