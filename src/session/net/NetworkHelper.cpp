/*
 * Reports what the device's interfaces offer and, separately, whether a server answers. A probe
 * runs through HttpClient and ends in networkStatusChanged; a system notification ends in
 * interfacesChanged and starts no probe by itself.
 */
#include "session/net/NetworkHelper.h"

#include "session/consts/ServerConsts.h"
#include "session/net/HttpClient.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

#include <algorithm>

NetConnectionInfo NetworkHelper::getConnectionInfo()
{
    static const QStringList mobileNames{"pdp_ip0", "pdp_ip1", "pdp_ip2"};
    const auto isActiveMobile = [](const QNetworkInterface &candidate) {
        return candidate.flags().testFlag(QNetworkInterface::IsUp) && mobileNames.contains(candidate.name());
    };
    return {.hasMobile = std::ranges::any_of(QNetworkInterface::allInterfaces(), isActiveMobile)};
}

void NetworkHelper::checkNetworkConnection()
{
    const auto report = [this](const HttpResponse &response) { emit networkStatusChanged(response.ok); };
    // An error, a stall or a status outside 2xx reports false. If this object dies first, the
    // request is dropped without a report.
    HttpClient::instance()->get(ServerConsts::CHECK_NETWORK_URL(), this, report, PROBE_TIMEOUT);
}

void NetworkHelper::watchInterfaces()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return;
    const QNetworkInformation *system = QNetworkInformation::instance();
    // Keeps a repeated call from doubling the signals. Qt can compare member functions for this,
    // but not lambdas.
    connect(system, &QNetworkInformation::reachabilityChanged, this, &NetworkHelper::interfacesChanged,
            Qt::UniqueConnection);
    connect(system, &QNetworkInformation::transportMediumChanged, this, &NetworkHelper::interfacesChanged,
            Qt::UniqueConnection);
}
