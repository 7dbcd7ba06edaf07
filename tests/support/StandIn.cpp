#include "support/StandIn.h"

#include "base/amf/Amf.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

constexpr int COACH_ROLE = 2;
const QByteArray AMF_HEADER_LINE = QByteArray("content-type: ") + Amf::CONTENT_TYPE.latin1() + "\r\n";

[[noreturn]] void fail(const QString &problem)
{
    throw std::runtime_error("Stand-in: " + problem.toStdString());
}

} // namespace

StandIn::StandIn(const QStringList &options)
{
    // A test that crashes or is killed must not leave its servers behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationDirPath() + "/pavlet-standin",
                    QStringList{"--dir", m_folder.path()} + options);

    for (QByteArray output; !output.contains("\nReady: "); output += m_process.readAll()) {
        if (!m_process.waitForReadyRead())
            fail("did not start: " + m_process.errorString());
    }
    m_settings = AppSettings::load(settingsFile());
}

StandIn::~StandIn()
{
    m_process.kill();
    m_process.waitForFinished();
}

void StandIn::script(const QString &target, const Script &script) const
{
    Record members{
        {"target", target},          {"server", script.server},         {"times", script.times},
        {"headers", script.headers}, {"delayMs", script.delay.count()}, {"hold", script.hold},
        {"silence", script.silence}, {"cutOff", script.cutOff},         {"bytesPerSecond", script.bytesPerSecond}};
    const auto setIfGiven = [&members](const QString &key, const auto &member) {
        if (member)
            members.set(key, *member);
    };
    setIfGiven("value", script.value);
    setIfGiven("errorDetails", script.errorDetails);
    setIfGiven("fault", script.fault);
    setIfGiven("status", script.status);
    setIfGiven("body", script.body);
    control("script", members);
}

void StandIn::clearScripts() const
{
    control("clear-scripts");
}

int StandIn::release(const QString &target) const
{
    return control("release", {{"target", target}}).toInt();
}

void StandIn::setOn(const QString &server, bool on) const
{
    control("switch", {{"server", server}, {"on", on}});
}

QList<StandIn::Call> StandIn::calls(const QString &target) const
{
    const Value listed = control("calls", {{"target", target}});
    QList<Call> calls;
    for (const Value &call : listed.list()) {
        calls.append({call["server"].toString(), call["verb"].toString(), call["path"].toString(),
                      call["query"].toString(), call["headers"].record(), call["method"].toString(),
                      call["credentials"], call["args"]});
    }
    return calls;
}

void StandIn::clearCalls() const
{
    control("clear-calls");
}

Value StandIn::logIn(const QString &userName) const
{
    const Value answer = call("get_login_info", {4, userName, PASSWORD, 0, nullptr, "{}"});
    if (!answer["loginInfo"].contains("token"))
        fail(QString("%1 got the login code %2").arg(userName, answer["loginCode"].toString()));
    return answer["loginInfo"];
}

Value StandIn::call(const QString &method, const ValueList &args, const Value &user) const
{
    Amf::Envelope envelope{.messages = {{method, "/1", args}}};
    QString path = "ntgw/";
    if (!user.isNull()) {
        envelope.headers.append({"Credentials", false, Record{{"userid", user["token"]}, {"password", ""}}});
        path = user["roleType"].toInt() == COACH_ROLE ? "ctgw/" : "ttgw/";
    }
    const Response response =
        fetch(m_settings.serverUrls.first() + path, Amf::encodeEnvelope(envelope), AMF_HEADER_LINE);
    return Amf::decodeEnvelope(response.body).messages.value(0).body;
}

StandIn::Response StandIn::fetch(const QString &url, const QByteArray &body, const QByteArray &headerLines) const
{
    const QUrl address(url);
    QSslSocket socket;
    QSslConfiguration trust = socket.sslConfiguration();
    trust.setCaCertificates(QSslCertificate::fromData(m_settings.certificateAuthority));
    socket.setSslConfiguration(trust);
    socket.connectToHostEncrypted(address.host(), quint16(address.port()));
    if (!socket.waitForEncrypted())
        fail(QString("cannot reach %1: %2").arg(url, socket.errorString()));

    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.write((body.isEmpty() ? "GET " : "POST ") + address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                 + " HTTP/1.1\r\nconnection: close\r\ncontent-length: " + QByteArray::number(body.size()) + "\r\n"
                 + headerLines + "\r\n" + body);
    socket.waitForDisconnected();

    const QByteArray received = socket.readAll();
    const qsizetype headLength = received.indexOf("\r\n\r\n");
    if (headLength < 0)
        fail("no answer from " + url);
    const QByteArray head = received.first(headLength);
    return {head.split(' ').value(1).toInt(), head, received.sliced(headLength + 4)};
}

Value StandIn::control(const QString &command, const Record &args) const
{
    const Response response =
        fetch(m_settings.wendrelServerUrl + "control/" + command, Amf::encodeValue(args), AMF_HEADER_LINE);
    if (response.status != 200)
        fail(response.body);
    return Amf::decodeValue(response.body);
}
