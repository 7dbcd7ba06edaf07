/*
 * Runs lists of commands by replacing each entry's handlers with wrappers that tell the entry's
 * own handlers first and the list second. The sequence starts its next entry from that second
 * step, while the parallel list counts down there.
 */
#include "session/business/commands/ListCommands.h"

#include "session/business/Commands.h"

#include <functional>

namespace {

/// Runs an entry, tells its own handlers and then calls `ended`, with a fault unless the entry succeeded.
void runEntry(CommandVO entry, const QObject *list, const std::function<void(const std::any &, const Fault *)> &ended)
{
    // Copied before `entry.handlers` is overwritten below, or the caller's handlers would be lost.
    const AnyHandlers own = entry.handlers;
    const auto succeeded = [own, ended](const std::any &result) {
        own.succeed(result);
        ended(result, nullptr);
    };
    const auto failed = [own, ended](const Fault &fault) {
        own.fail(fault);
        ended({}, &fault);
    };
    const auto dropped = [own, ended] {
        // For the list a dropped entry counts as failed; its own fault handler hears of it only if
        // it has no `dropped` function.
        const Fault fault;
        own.hearsOfDrop() ? own.drop() : own.fail(fault);
        ended({}, &fault);
    };
    entry.handlers = Handlers<std::any>{.context = list, .success = succeeded, .fault = failed, .dropped = dropped};
    Commands::runCommand(entry);
}

} // namespace

void SequenceExecutionCommand::execute()
{
    runFrom(0);
}

void SequenceExecutionCommand::runFrom(qsizetype index)
{
    if (index == data().size()) {
        onSuccess();
        return;
    }
    runEntry(data().at(index), this,
             [this, index](const std::any &, const Fault *) { attempt([&] { runFrom(index + 1); }); });
}

void ParallelExecutionCommand::execute()
{
    // The full count is set before the first entry starts, so an entry that ends at once cannot
    // end the list early.
    m_outstanding = data().size();
    if (m_outstanding == 0)
        onSuccess();
    for (const CommandVO &entry : data())
        runEntry(entry, this, std::bind_front(&ParallelExecutionCommand::onEntryEnded, this));
}

void ParallelExecutionCommand::onEntryEnded(const std::any &result, const Fault *fault)
{
    if (--m_outstanding > 0)
        return;
    if (fault)
        onFailed(*fault, true);
    else
        onSuccess(result);
}
