#pragma once

#include "base/reflections/Value.h"
#include "session/business/Fault.h"

#include <QString>

#include <functional>
#include <optional>

/// Where the outcome of one call goes. Exactly one of the two functions is called, once.
struct Responder
{
    std::function<void(const Value &answer)> result;
    std::function<void(const Fault &fault)> fault;
};

/// One header of a remoting call.
struct RequestHeaderVO
{
    QString operation;
    bool mustUnderstand = false;
    Value param;

    /// The header that carries the session token.
    static RequestHeaderVO credentials(const QString &token);
};

/// Makes a remoting call: one AMF envelope each way, over HTTPS. It never retries. The call does not need the delegate
/// once it has been sent.
class BaseDelegate
{
public:
    explicit BaseDelegate(Responder responder);

    void callMethod(const QString &gatewayURL, const std::optional<RequestHeaderVO> &header, const QString &method,
                    const ValueList &arguments) const;

private:
    Responder m_responder;
};
