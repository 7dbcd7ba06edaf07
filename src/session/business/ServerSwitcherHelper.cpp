/*
 * A server that was struck off stays out of the draw until `reset` fills the list again.
 */
#include "session/business/ServerSwitcherHelper.h"

#include "base/platform/Platform.h"
#include "base/reflections/Ecma.h"
#include "session/consts/ServerConsts.h"

QString ServerSwitcherHelper::getRemoteServerURL()
{
    if (m_servers.isEmpty())
        reset();
    // Scaling by size - 1 keeps the index in range: with three servers, 0.8 * 2 = 1.6 rounds to 2,
    // the last.
    const double place = Platform::instance()->random() * static_cast<double>(m_servers.size() - 1);
    return m_servers.value(Ecma::toInt32(Ecma::round(place)));
}

void ServerSwitcherHelper::removeServerURL(const QString &url)
{
    m_servers.removeOne(url);
}

bool ServerSwitcherHelper::hasMoreServers() const
{
    return !m_servers.isEmpty();
}

void ServerSwitcherHelper::reset()
{
    m_servers = ServerConsts::SERVER_URLS();
}
