#pragma once

#include "base/platform/AppScope.h"
#include "session/vo/SettingsVO.h"

#include <QMetaMethod>
#include <QObject>

#include <functional>

/// The moments in the app's life at which features have work to do. Each connects in its `register…()`.
class AppEvents : public QObject, public Singleton<AppEvents>
{
    Q_OBJECT

public:
    /// Has the trainee answer the treatment questionnaire if one is due, then calls `startTraining`.
    void loadQuestionnaire(const std::function<void()> &startTraining)
    {
        if (isSignalConnected(QMetaMethod::fromSignal(&AppEvents::questionnaireRequested)))
            emit questionnaireRequested(startTraining);
        else
            startTraining();
    }

signals:
    /// Start-up has brought up the login screen: the time for the pre-login checks.
    void startedUp();
    /// The server's settings of the logged-in user have arrived, and are to be applied together with those on the
    /// device. Until then, which after a failure may be long, `BaseUserVO::userSettings` is empty.
    void userSettingsLoaded(const SettingsVO &settings);
    /// A logout: forget all of the user, stop timers, and close what is open. The user is removed right after.
    void sessionCleared();
    /// See `loadQuestionnaire`. A failure or a logout leaves `startTraining` uncalled.
    void questionnaireRequested(const std::function<void()> &startTraining);

private:
    friend class AppScope;
    AppEvents() = default;
};
