#pragma once

#include "base/reflections/Value.h"
#include "http/HttpMessage.h"

class Services;

/// A request, decoded as far as its server's protocol goes.
struct Received
{
    QString server;
    HttpRequest request;
    QString method;     ///< The remote method; only at a gateway.
    QString responseId; ///< The id that a gateway's answer must carry.
    Value credentials;  ///< The value of a gateway call's "Credentials" header.
    Value args;         ///< A method's arguments, or the JSON that was posted.

    /// Whether scripts and look-ups for `target` mean this request: its method, its path, or "*".
    bool matches(const QString &target) const { return target == "*" || target == request.path || target == method; }
};

/// How one kind of server talks. The base is plain JSON.
class Protocol
{
public:
    virtual ~Protocol() = default;

    virtual void decode(Received &received) const;
    /// The answer when no script steps in.
    virtual HttpResponse answer(const Received &received, const Services &services) const = 0;

    virtual HttpResponse result(const Received &received, const Value &value) const;
    virtual HttpResponse fault(const Received &received, const QString &code, const QString &description) const;
    HttpResponse refusal(const Received &received, const Value &details) const;
};

/// Remote calls in AMF, on the path of the caller's role.
class GatewayProtocol final : public Protocol
{
public:
    void decode(Received &received) const override;
    HttpResponse answer(const Received &received, const Services &services) const override;
    HttpResponse result(const Received &received, const Value &value) const override;
    HttpResponse fault(const Received &received, const QString &code, const QString &description) const override;
};

/// JSON records that are posted with a token inside.
class ResourceCentreProtocol final : public Protocol
{
public:
    HttpResponse answer(const Received &received, const Services &services) const override;
};

/// Files, whole or by range.
class MediaProtocol final : public Protocol
{
public:
    HttpResponse answer(const Received &received, const Services &services) const override;
};
