#include "servers/Protocol.h"

#include "base/reflections/Json.h"

void Protocol::decode(Received &received) const
{
    received.args = Json::parse(received.request.body).value_or(Value());
}

HttpResponse Protocol::result(const Received &, const Value &value) const
{
    return {.contentType = "application/json", .body = Json::stringify(value)};
}

HttpResponse Protocol::fault(const Received &, const QString &, const QString &description) const
{
    return {.status = 500, .body = description.toUtf8()};
}

HttpResponse Protocol::refusal(const Received &received, const Value &details) const
{
    return result(received, Record{{"errorDetails", details}});
}
