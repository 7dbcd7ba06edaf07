/*
 * A failed request, a body that does not parse and a JSON `null` all end in the same empty fault;
 * any other file must still pass the request's `resultClass`.
 */
#include "session/business/commands/LoadJSONCommand.h"

#include "base/platform/Clock.h"
#include "base/reflections/Json.h"
#include "session/net/HttpClient.h"
#include "session/util/Guard.h"

LoadJSONCommand::LoadJSONCommand()
    : Command({.showPopup = false})
{
}

void LoadJSONCommand::execute()
{
    // Gives an address such as `file.json?nocache=1500`, so the path must not bring a query of its
    // own.
    const QString url = data().path + "?nocache=" + QString::number(Clock::instance()->elapsed().count());
    HttpClient::instance()->get(url, this, [this](const HttpResponse &response) { onResponse(response); });
}

void LoadJSONCommand::onResponse(const HttpResponse &response)
{
    const Responder outcome = responder([this](const Value &file) { onFile(file); });
    const std::optional<Value> file = response.ok ? Json::parse(response.body) : std::nullopt;
    if (file && !file->isNull())
        outcome.result(*file);
    else
        outcome.fault({});
}

/// A file of the wrong shape is fetched again, like one that did not arrive.
void LoadJSONCommand::onFile(const Value &file)
{
    std::any result;
    // Only the conversion is guarded here; `onSuccess` runs outside, so its errors are not taken
    // for a malformed file.
    if (runGuarded([&] { result = data().resultClass(file); }))
        onSuccess(result);
    else
        onFailed({}, false);
}
