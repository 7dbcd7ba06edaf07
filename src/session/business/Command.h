#pragma once

#include "session/business/BaseCommand.h"

#include <any>

/// The base of a command that serves an `EventType<Data, Result>`.
template <typename Data, typename Result>
class Command : public BaseCommand
{
protected:
    explicit Command(CommandOptions options = {})
        : BaseCommand(options)
    {
    }

    const Data &data() const { return std::any_cast<const Data &>(request().data); }

    /// Ends the command and hands `result` to the caller.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the result is moved into the answer, where it can be
    void onSuccess(Result result = {}) { succeed(std::move(result)); }
};
