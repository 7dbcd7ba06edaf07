#pragma once

#include "base/platform/AppScope.h"
#include "session/vo/SettingsVO.h"

#include <QObject>

/// The moments in the app's life at which features have work to do. Each connects in its `register…()`.
class AppEvents : public QObject, public Singleton<AppEvents>
{
    Q_OBJECT

signals:
    /// Start-up has brought up the login screen: the time for the pre-login checks.
    void startedUp();
    /// The server's settings of the logged-in user have arrived, and are to be applied together with those on the
    /// device. Until then, which after a failure may be long, `BaseUserVO::userSettings` is empty.
    void userSettingsLoaded(const SettingsVO &settings);
    /// A logout: forget all of the user, stop timers, and close what is open. The user is removed right after.
    void sessionCleared();
    /// The user has confirmed the recipients of a resource, which now counts as done whatever becomes of the mail.
    void resourceEmailed(int resourceId);

private:
    friend class AppScope;
    AppEvents() = default;
};
