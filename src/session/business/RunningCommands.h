#pragma once

#include "base/platform/AppScope.h"
#include "session/business/ServerSwitcherHelper.h"

#include <QObject>

/// What all commands share: their count, the app-wide spinner, the failure lines and the servers still in play.
class RunningCommands : public QObject, public Singleton<RunningCommands>
{
    Q_OBJECT

public:
    ServerSwitcherHelper &serverChooser() { return m_serverChooser; }

    void countUp();
    /// Reports the waiting failure lines when the last command ends while the network is up.
    void countDown();
    void addFailure(const QString &eventType);

    void holdSpinner();
    void releaseSpinner();
    /// Takes the spinner down now, whoever has shown it.
    void dismissSpinner() { emit spinnerReleased(); }
    bool isSpinnerHeld() const { return m_spinnerHolders > 0; }

signals:
    /// A command that blocks the interface has started.
    void spinnerRequested();
    /// The last such command has ended, or the spinner has been dismissed.
    void spinnerReleased();
    /// The text for the failure popup: one line for each failed command.
    void failuresReported(const QString &message);

private:
    friend class AppScope;
    RunningCommands() = default;

    ServerSwitcherHelper m_serverChooser;
    int m_spinnerHolders = 0;
};
