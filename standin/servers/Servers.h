#pragma once

#include "http/HttpsServer.h"
#include "servers/Protocol.h"
#include "servers/Scripts.h"

#include <functional>
#include <map>
#include <memory>

/// The two gateways, the resource centre and the media server. Every request passes through here, to be listed and
/// to meet its script, and so do the commands of the control path.
class Servers : public QObject
{
    Q_OBJECT

public:
    Servers(const Services &services, const QSslConfiguration &identity);

    /// The members of the app's settings file that hold the addresses.
    Record addresses() const;

private:
    struct Server
    {
        std::unique_ptr<HttpsServer> https;
        std::unique_ptr<Protocol> protocol;
    };

    struct HeldAnswer
    {
        Received received;
        std::function<void()> send;
    };

    void addServer(const QString &name, std::unique_ptr<Protocol> protocol, const QSslConfiguration &identity);
    void serve(const QString &server, const HttpRequest &request, HttpConnection *connection);
    HttpResponse responseTo(const Received &received, const Protocol &protocol, const Value &script) const;

    HttpResponse control(const HttpRequest &request);
    Value obey(const QString &command, const Value &args);
    Value listCalls(const QString &target) const;
    int release(const QString &target);
    void setOn(const QString &server, bool on);

    const Services &m_services;
    std::map<QString, Server> m_servers;
    Scripts m_scripts;
    QList<Received> m_calls;
    QList<HeldAnswer> m_held;
};
