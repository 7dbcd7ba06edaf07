/*
 * Sends one JSON request for the logged-in user and passes the outcome to the responder. The body
 * is built at once, but the posting waits in a closure until NetworkController has finished its
 * check. The closure carries copies of what it needs and compares the user again before it posts,
 * because the session may have changed meanwhile.
 */
#include "session/business/remoting/WendrelDelegate.h"

#include "base/reflections/Json.h"
#include "base/util/Logger.h"
#include "session/business/RunningCommands.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "session/model/UserRoleType.h"
#include "session/net/HttpClient.h"
#include "session/vo/BaseUserVO.h"

namespace {

// If no check is running yet, this allows three probes, with waits of 2 and 4 seconds between
// them.
constexpr int CONNECTION_RECHECKS = 2;

void report(const HttpResponse &response, const Responder &responder)
{
    // The test below asks whether parsing gave a value, not what that value is. A failed request
    // and an unreadable reply both end in the same fault; the difference shows in the log alone.
    const std::optional<Value> reply = response.ok ? Json::parse(response.body) : std::nullopt;
    if (reply) {
        responder.result(*reply);
        return;
    }
    Logger::logError("Send request failed: " + (response.ok ? "The reply is not JSON." : response.error));
    responder.fault(Fault::transportFailure());
}

} // namespace

WendrelDelegate::WendrelDelegate(QString gatewayURL, Responder responder)
    : m_gatewayURL(std::move(gatewayURL))
    , m_responder(std::move(responder))
{
}

void WendrelDelegate::call(const QString &path, Record fields) const
{
    const auto user = MainModel::instance()->user();
    Q_ASSERT(user);
    fields.set("token", user->token);
    fields.set("curriculumType", user->roleType() == UserRoleType::COACH ? "wendrel" : "trainee");

    // The request goes out whatever the check finds; without a connection it then fails like any other.
    HttpClient *http = HttpClient::instance();
    const auto send = [http, user, url = m_gatewayURL + path, body = Json::stringify(fields), responder = m_responder] {
        // Compares the user objects, not their contents, so a replaced user object also stops the
        // request.
        if (user != MainModel::instance()->user())
            return;
        http->post(url, "application/json", body, http,
                   [responder](const HttpResponse &response) { report(response, responder); });
        RunningCommands::instance()->dismissSpinner();
    };
    NetworkController::instance()->checkNetworkConnection(CONNECTION_RECHECKS, http, send);
}
