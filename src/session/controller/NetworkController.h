#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/Timer.h"
#include "session/business/Handlers.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>

/// Keeps the session model's network flag true to the facts, and the user's token alive.
class NetworkController : public QObject, public Singleton<NetworkController>
{
    Q_OBJECT

public:
    /// Takes the network flag from the device's network interfaces. Sends no probe.
    void init();
    /// Starts to follow the device's network interfaces, through the system's network monitor.
    void watchInterfaces();

    /// Probes, and repeats a failed probe up to `retries` times after 2, 4, 8... seconds. A check that is under way is
    /// joined with the retries it has. The handlers that waited for it are called last first.
    void checkNetworkConnection(int retries = 3, const QObject *context = nullptr, Handler<bool> handler = {});
    bool isConnectionCurrentlyChecked() const { return m_checking; }
    /// One probe, outside any check.
    void checkConnection();
    /// Probes at intervals until the connection is back.
    void startConnectionCheckTimer();

    void startTokenRenewTimer();
    void stopTokenRenewTimer();
    void resetRenewTokenTimer();
    /// Does nothing while no user is logged in.
    void renewToken();

    /// Enters the questionnaire mode, in which every probe result goes to `handler` and a loss is not announced.
    void switchToVJLostConnectionHandler(const QObject *context, Handler<bool> handler);
    /// Leaves the questionnaire mode.
    void stopVJNetworkCheckTimer();

signals:
    /// The flag has gone down: dialogs are to close, and the user is to be told and logged out.
    void connectionLost();
    /// The flag has come up again.
    void connectionRestored();
    /// A check or a lone probe has ended without a connection, so no view's spinner will get its data.
    void foundOffline();

private:
    friend class AppScope;
    NetworkController();

    /// A handler with the object it belongs to.
    struct Listener
    {
        QPointer<const QObject> context;
        Handler<bool> handler;

        void tell(bool available) const;
    };

    void onProbeResult(bool available);
    void onInterfacesChanged();
    std::chrono::seconds retryDelay() const;
    void retry();
    void changeAvailability(bool available);
    void sessionExpiring();

    bool m_checking = false;
    int m_checkCount = 0;
    int m_currentCheckNum = 0;
    QList<Listener> m_waiting;
    Listener m_questionnaire;
    Timer m_retryTimer;
    Timer m_lostConnectionTimer;
    Timer m_renewTokenTimer;
};
