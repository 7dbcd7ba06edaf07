#include "servers/Protocol.h"

#include "base/amf/Amf.h"
#include "servers/Services.h"

namespace {

constexpr QLatin1StringView OPEN_PATH{"/ntgw/"};
constexpr QLatin1StringView COACH_PATH{"/ctgw/"};
constexpr QLatin1StringView TRAINEE_PATH{"/ttgw/"};

bool isOffered(Services::Access access, const QString &path)
{
    switch (access) {
    case Services::Access::Open:
        return path == OPEN_PATH;
    case Services::Access::User:
        return path != OPEN_PATH;
    case Services::Access::Coach:
        return path == COACH_PATH;
    }
    return false;
}

HttpResponse envelopeOf(const QString &target, const Value &body)
{
    return {.contentType = Amf::CONTENT_TYPE.latin1(),
            .body = Amf::encodeEnvelope({.messages = {{target, "null", body}}})};
}

} // namespace

void GatewayProtocol::decode(Received &received) const
{
    Amf::Envelope envelope;
    try {
        envelope = Amf::decodeEnvelope(received.request.body);
    } catch (const AmfError &) {
        return; // Without a method it is answered as a bad request.
    }

    for (const Amf::Header &header : std::as_const(envelope.headers)) {
        if (header.name == "Credentials")
            received.credentials = header.value;
    }
    if (envelope.messages.size() == 1) {
        received.method = envelope.messages.first().target;
        received.responseId = envelope.messages.first().response;
        received.args = envelope.messages.first().body;
    }
}

HttpResponse GatewayProtocol::answer(const Received &received, const Services &services) const
{
    const QString &path = received.request.path;
    if (path != OPEN_PATH && path != COACH_PATH && path != TRAINEE_PATH)
        return {.status = 404};
    if (received.request.verb != "POST" || received.method.isEmpty())
        return {.status = 400};

    Account *user = nullptr;
    if (path != OPEN_PATH) {
        user = services.world().holderOf(received.credentials["userid"].toString());
        if (!user)
            return fault(received, "Denied", "bad token");
        if (path != (user->role == Account::Coach ? COACH_PATH : TRAINEE_PATH))
            return fault(received, "Denied", "wrong gateway for this role");
    }

    const auto method = services.methods().constFind(received.method);
    if (method == services.methods().cend())
        return result(received, DONE);
    if (!isOffered(method->access, path))
        return fault(received, "Denied", "method not offered by this gateway");
    return result(received, method->handler({services.world(), user, received.args}));
}

HttpResponse GatewayProtocol::result(const Received &received, const Value &value) const
{
    return envelopeOf(received.responseId + Amf::RESULT_SUFFIX, value);
}

HttpResponse GatewayProtocol::fault(const Received &received, const QString &code, const QString &description) const
{
    return envelopeOf(received.responseId + Amf::FAULT_SUFFIX,
                      Record{{"level", "error"}, {"code", code}, {"description", description}});
}
