#include "servers/Servers.h"

#include "base/amf/Amf.h"
#include "base/reflections/Json.h"
#include "http/HttpConnection.h"
#include "servers/Call.h"
#include "servers/Services.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

constexpr QLatin1StringView FIRST_GATEWAY{"gateway1"};
constexpr QLatin1StringView SECOND_GATEWAY{"gateway2"};
constexpr QLatin1StringView RESOURCE_CENTRE{"resources"};
constexpr QLatin1StringView MEDIA{"media"};
constexpr QLatin1StringView CONTROL_PATH{"/control/"};

Record describe(const Received &received)
{
    Record headers;
    for (const auto &[name, value] : received.request.headers.asKeyValueRange())
        headers.set(name, QString::fromLatin1(value));
    return {{"server", received.server},
            {"verb", QString::fromLatin1(received.request.verb)},
            {"path", received.request.path},
            {"query", received.request.query},
            {"headers", headers},
            {"method", received.method},
            {"credentials", received.credentials},
            {"args", received.args}};
}

} // namespace

Servers::Servers(const Services &services, const QSslConfiguration &identity)
    : m_services(services)
{
    addServer(FIRST_GATEWAY, std::make_unique<GatewayProtocol>(), identity);
    addServer(SECOND_GATEWAY, std::make_unique<GatewayProtocol>(), identity);
    addServer(RESOURCE_CENTRE, std::make_unique<ResourceCentreProtocol>(), identity);
    addServer(MEDIA, std::make_unique<MediaProtocol>(), identity);
    services.world().setMediaUrl(m_servers.at(MEDIA).https->url());
}

Record Servers::addresses() const
{
    const auto url = [this](const QString &name) { return m_servers.at(name).https->url(); };
    return {{"serverUrls", QStringList{url(FIRST_GATEWAY), url(SECOND_GATEWAY)}},
            {"wendrelServerUrl", url(RESOURCE_CENTRE)},
            {"mediaServerUrl", url(MEDIA)}};
}

void Servers::addServer(const QString &name, std::unique_ptr<Protocol> protocol, const QSslConfiguration &identity)
{
    Server &server = m_servers[name] = {std::make_unique<HttpsServer>(identity), std::move(protocol)};
    connect(server.https.get(), &HttpsServer::requested, this,
            [this, name](const HttpRequest &request, HttpConnection *connection) {
                if (name == RESOURCE_CENTRE && request.path.startsWith(CONTROL_PATH))
                    connection->respond(control(request));
                else
                    serve(name, request, connection);
            });
}

void Servers::serve(const QString &server, const HttpRequest &request, HttpConnection *connection)
{
    const Protocol &protocol = *m_servers.at(server).protocol;
    Received received{server, request};
    protocol.decode(received);
    m_calls.append(received);

    const Value script = m_scripts.take(received);
    if (script["silence"].toBool())
        return;

    HttpResponse response = responseTo(received, protocol, script);
    for (const auto &[name, value] : script["headers"].record())
        response.headers.insert(name.toLatin1(), value.toString().toLatin1());
    const Delivery delivery{script["bytesPerSecond"].toInt(), script["cutOff"].toBool()};
    const auto send = [client = QPointer(connection), response, delivery] {
        if (client)
            client->respond(response, delivery);
    };

    if (script["hold"].toBool())
        m_held.append({received, send});
    else if (const int delay = script["delayMs"].toInt(); delay > 0)
        QTimer::singleShot(delay, Qt::PreciseTimer, this, send);
    else
        send();
}

HttpResponse Servers::responseTo(const Received &received, const Protocol &protocol, const Value &script) const
{
    if (script.contains("status") || script.contains("body")) {
        const Value &body = script["body"];
        return {.status = script.contains("status") ? script["status"].toInt() : 200,
                .body = body.isBytes() ? body.bytes() : body.toString().toUtf8()};
    }
    if (script.contains("fault"))
        return protocol.fault(received, "Scripted", script["fault"].toString());
    if (script.contains("errorDetails"))
        return protocol.refusal(received, script["errorDetails"]);
    if (script.contains("value"))
        return protocol.result(received, script["value"]);

    try {
        return protocol.answer(received, m_services);
    } catch (const Refusal &refusal) {
        return protocol.refusal(received, refusal.details);
    }
}

/// Speaks JSON to people, and AMF to tests, for which dates and NaN must stay what they are.
HttpResponse Servers::control(const HttpRequest &request)
{
    const QString command = request.path.sliced(CONTROL_PATH.size());
    const QByteArray contentType = request.headers.value("content-type");
    try {
        if (contentType == Amf::CONTENT_TYPE.latin1())
            return {.contentType = contentType,
                    .body = Amf::encodeValue(obey(command, Amf::decodeValue(request.body)))};

        const std::optional<Value> args = request.body.isEmpty() ? Value() : Json::parse(request.body);
        if (!args)
            throw Refusal{"The body is not JSON"};
        return {.contentType = "application/json", .body = Json::stringify(obey(command, *args)) + '\n'};
    } catch (const Refusal &refusal) {
        return {.status = 400, .body = refusal.details.toUtf8() + '\n'};
    } catch (const AmfError &error) {
        return {.status = 400, .body = error.what()};
    }
}

Value Servers::obey(const QString &command, const Value &args)
{
    const QString target = args["target"].toBool() ? args["target"].toString() : "*";
    if (command == "calls")
        return listCalls(target);
    if (command == "release")
        return release(target);

    if (command == "script")
        m_scripts.add(args);
    else if (command == "clear-scripts")
        m_scripts.clear();
    else if (command == "clear-calls")
        m_calls.clear();
    else if (command == "switch")
        setOn(args["server"].toString(), args["on"].toBool());
    else
        throw Refusal{"No such command: " + command};
    return true;
}

Value Servers::listCalls(const QString &target) const
{
    ValueList calls;
    for (const Received &received : m_calls) {
        if (received.matches(target))
            calls.append(describe(received));
    }
    return calls;
}

int Servers::release(const QString &target)
{
    int released = 0;
    for (const HeldAnswer &answer : std::exchange(m_held, {})) {
        if (answer.received.matches(target)) {
            answer.send();
            ++released;
        } else {
            m_held.append(answer);
        }
    }
    return released;
}

void Servers::setOn(const QString &server, bool on)
{
    // The resource centre carries the control path, so nothing could switch it on again.
    if (!QStringList{"gateway", FIRST_GATEWAY, SECOND_GATEWAY, MEDIA}.contains(server))
        throw Refusal{"Only the gateways and the media server can be switched"};
    for (const auto &[name, candidate] : m_servers) {
        if (name.startsWith(server))
            candidate.https->setOn(on);
    }
}
