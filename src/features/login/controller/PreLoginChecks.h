#pragma once

#include "base/platform/Timer.h"

#include <QObject>

struct ClientSettingsVO;
struct LoginNotificationVO;

/// Asks the media server whether this version is still allowed, and then whether there is a notice to show. A file
/// that cannot be read ends the checks, and the user may sign in.
class PreLoginChecks : public QObject
{
    Q_OBJECT

public:
    explicit PreLoginChecks(QObject *parent = nullptr);

    void run();
    /// The user is past the login form, so a notice has done its work.
    void dismissNotice();

private:
    void onClientSettings(const ClientSettingsVO &settings);
    void onNotice(const LoginNotificationVO &notice);

    Timer m_notificationTimer; ///< Runs for as long as a blocking notice shows.
};
