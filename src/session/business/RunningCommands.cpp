/*
 * Keeps the command count and the failure lines in `MainModel`, but the number of spinner holders
 * in this object.
 */
#include "session/business/RunningCommands.h"

#include "session/model/MainModel.h"
#include "session/util/Guard.h"

void RunningCommands::countUp()
{
    MainModel *model = MainModel::instance();
    model->setNumCurExecutingCommands(model->numCurExecutingCommands() + 1);
}

void RunningCommands::countDown()
{
    MainModel *model = MainModel::instance();
    model->setNumCurExecutingCommands(model->numCurExecutingCommands() - 1);

    const QStringList lines = model->commandFailMessages();
    // Lines held back here stay in the model and go out with a later countdown.
    if (lines.isEmpty() || model->numCurExecutingCommands() > 0 || !model->isNetworkConnectionAvailable())
        return;
    // Cleared before the signal, so that a slot which runs another command does not cause the same
    // lines to be reported again.
    model->setCommandFailMessages({});
    runGuarded([&] { emit failuresReported(lines.join('\n') + '\n'); });
}

void RunningCommands::addFailure(const QString &eventType)
{
    MainModel *model = MainModel::instance();
    model->setCommandFailMessages(model->commandFailMessages() + QStringList{"Command failed: " + eventType});
}

void RunningCommands::holdSpinner()
{
    ++m_spinnerHolders;
    emit spinnerRequested();
}

void RunningCommands::releaseSpinner()
{
    if (--m_spinnerHolders == 0)
        emit spinnerReleased();
}
