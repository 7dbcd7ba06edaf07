/*
 * Packs one method call into an AMF envelope, posts it and turns the HTTP response into a call of
 * one `Responder` function. `callMethod` sends, `findAnswer` picks the message that belongs to the
 * call, and `report` decides between result and fault.
 */
#include "session/business/remoting/BaseDelegate.h"

#include "base/amf/Amf.h"
#include "base/util/Logger.h"
#include "session/net/HttpClient.h"

namespace {

/// An envelope holds a single call, so its id is always the first.
constexpr QLatin1StringView CALL_ID{"/1"};

// Gives nothing both for a body that cannot be decoded and for one without a message for this
// call. `report` then treats either as a transport failure, even if the HTTP status was good.
std::optional<Amf::Message> findAnswer(const QByteArray &body)
{
    try {
        for (const Amf::Message &message : Amf::decodeEnvelope(body).messages) {
            if (message.target == QString(CALL_ID) + Amf::RESULT_SUFFIX
                || message.target == QString(CALL_ID) + Amf::FAULT_SUFFIX)
                return message;
        }
    } catch (const AmfError &error) {
        Logger::logError(error.what());
    }
    return std::nullopt;
}

void report(const HttpResponse &response, const Responder &responder)
{
    if (const auto answer = response.ok ? findAnswer(response.body) : std::nullopt) {
        if (answer->target.endsWith(Amf::RESULT_SUFFIX))
            responder.result(answer->body);
        else
            responder.fault({.data = answer->body});
        return;
    }

    // The status only chooses the log line: a 500 and a lost connection both reach the responder
    // as a fault with status code 0.
    if (response.status == 0)
        Logger::logNetwork("Net connection failed!", response.error);
    else
        Logger::logError("Net calling failed!", response.error);
    responder.fault(Fault::transportFailure());
}

} // namespace

RequestHeaderVO RequestHeaderVO::credentials(const QString &token)
{
    return {.operation = "Credentials", .param = Record{{"userid", token}, {"password", ""}}};
}

BaseDelegate::BaseDelegate(Responder responder)
    : m_responder(std::move(responder))
{
}

void BaseDelegate::callMethod(const QString &gatewayURL, const std::optional<RequestHeaderVO> &header,
                              const QString &method, const ValueList &arguments) const
{
    Amf::Envelope envelope;
    if (header)
        envelope.headers.append({header->operation, header->mustUnderstand, header->param});
    envelope.messages.append({method, CALL_ID, arguments});

    // The client owns the call, so that a write still reaches the server when nobody waits for its answer any more.
    HttpClient *http = HttpClient::instance();
    http->post(gatewayURL, Amf::CONTENT_TYPE.latin1(), Amf::encodeEnvelope(envelope), http,
               [responder = m_responder](const HttpResponse &response) { report(response, responder); });
}
