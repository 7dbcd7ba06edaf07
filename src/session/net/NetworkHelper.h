#pragma once

#include "base/platform/AppScope.h"

#include <QObject>

#include <chrono>

/// The kinds of network interface that the device has in use.
struct NetConnectionInfo
{
    /// Taken for granted: only a probe can tell that there is no connection.
    bool hasWifi = true;
    bool hasMobile = false;

    bool hasConnection() const { return hasWifi || hasMobile; }
};

/// Finds out whether the servers can be reached, by fetching a small file from the media server.
class NetworkHelper : public QObject, public Singleton<NetworkHelper>
{
    Q_OBJECT

public:
    /// How long a probe waits for its answer.
    static constexpr std::chrono::seconds PROBE_TIMEOUT{10};

    static NetConnectionInfo getConnectionInfo();

    /// Starts one probe. Probes may overlap, and each reports once.
    void checkNetworkConnection();
    /// Turns the system's notifications into `interfacesChanged`, where it has any.
    void watchInterfaces();

signals:
    void networkStatusChanged(bool isConnectionAvailable);
    void interfacesChanged();

private:
    friend class AppScope;
    NetworkHelper() = default;
};
