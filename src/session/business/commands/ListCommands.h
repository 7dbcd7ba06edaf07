#pragma once

#include "session/business/Command.h"

#include <QList>

#include <any>

/// Runs its entries one after another. A failed entry does not stop it, so it always succeeds.
class SequenceExecutionCommand final : public Command<QList<CommandVO>, NoData>
{
    void execute() override;
    void runFrom(qsizetype index);
};

/// Runs its entries side by side, and ends as the one that answers last does.
class ParallelExecutionCommand final : public Command<QList<CommandVO>, std::any>
{
    void execute() override;
    void onEntryEnded(const std::any &result, const Fault *fault);

    qsizetype m_outstanding = 0;
};
