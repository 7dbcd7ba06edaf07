#pragma once

#include <QStringList>

/// The gateway servers that have not been struck off. The list refills itself once it has run empty.
class ServerSwitcherHelper
{
public:
    /// The base URL of a server, picked at random.
    QString getRemoteServerURL();
    void removeServerURL(const QString &url);
    bool hasMoreServers() const;
    void reset();

private:
    QStringList m_servers;
};
