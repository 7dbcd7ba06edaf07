/*
 * Carries one request from its start to a single end, over as many servers as it takes. An attempt
 * picks a server and runs the derived class's `execute`, whose calls come back through
 * `responder`; an answer can lead to `succeed`, a failure goes through `onFailed` to another
 * attempt or to `onCommandFailed`. Success, final failure, drop and logout all close in `end`,
 * whose `m_ended` flag makes later replies and second endings do nothing.
 */
#include "session/business/BaseCommand.h"

#include "base/util/Logger.h"
#include "session/business/RunningCommands.h"
#include "session/consts/ServerGateway.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "session/util/Guard.h"

#include <QPointer>

#include <utility>

BaseCommand::BaseCommand(CommandOptions options)
    : m_options(options)
{
}

void BaseCommand::start(const CommandVO &request, const std::optional<QString> &token)
{
    m_request = request;
    m_token = token;

    const MainModel *model = MainModel::instance();
    // Only a request made during a login is tied to it; one made with no user set outlives a later
    // login. The empty function means that no handler is called.
    if (model->user())
        connect(model, &MainModel::userChanged, this, [this] { end([] {}); });

    RunningCommands::instance()->countUp();
    if (!m_options.quiet)
        RunningCommands::instance()->holdSpinner();
    send();
}

void BaseCommand::send()
{
    NetworkController::instance()->resetRenewTokenTimer();
    // Restarted for each attempt, so the logged time leaves out earlier servers: 5000 ms lost on
    // one and 200 ms on the next log as 200 ms.
    m_executionStartTime = Clock::instance()->elapsed();
    m_serverURL = RunningCommands::instance()->serverChooser().getRemoteServerURL();
    attempt([this] { execute(); });
}

void BaseCommand::attempt(const std::function<void()> &step)
{
    if (m_ended)
        return;
    if (!runGuarded(step) && !m_ended)
        onCommandFailed({}, true);
}

Responder BaseCommand::responder(AnswerHandler onAnswer)
{
    // A reply may arrive after the command was deleted, so the pointer is checked before any
    // member is touched; `attempt` covers the time between the end and the deletion.
    const QPointer self(this);
    const auto result = [this, self, onAnswer = std::move(onAnswer)](const Value &answer) {
        if (!self)
            return;
        attempt([&] {
            if (!answer.contains("errorDetails")) {
                onAnswer(answer);
                return;
            }
            Logger::logError("Error in command " + m_request.eventType + ": " + answer["errorDetails"].toString());
            onFailed({.data = answer}, true);
        });
    };
    const auto fault = [this, self](const Fault &failure) {
        if (self)
            attempt([&] { onFailed(failure, true); });
    };
    return {.result = result, .fault = fault};
}

MainDelegate BaseCommand::delegate(AnswerHandler onAnswer)
{
    const auto user = MainModel::instance()->user();
    const QString gateway = user ? user->gatewayType() : QString(ServerGateway::NON_TOKEN_GATEWAY);
    return {m_serverURL, gateway, m_token, responder(std::move(onAnswer))};
}

void BaseCommand::succeed(const std::any &result)
{
    const Clock::Duration elapsed = Clock::instance()->elapsed() - m_executionStartTime;
    end([&] {
        m_request.handlers.succeed(result);
        Logger::logNetwork(m_request.eventType + " executionTime: " + QString::number(elapsed.count()) + "ms");
    });
}

void BaseCommand::onFailed(const Fault &fault, bool showPopup)
{
    if (m_ended)
        return;
    if (!m_options.failover) {
        onCommandFailed(fault, showPopup);
        return;
    }
    NetworkController::instance()->checkNetworkConnection(0, this, [this, fault, showPopup](bool connected) {
        // Without a connection the server is not to blame, and the user already has a message of the loss.
        attempt([&] { connected ? failOver(fault, showPopup) : onCommandFailed(fault, false); });
    });
}

void BaseCommand::failOver(const Fault &fault, bool showPopup)
{
    ServerSwitcherHelper &servers = RunningCommands::instance()->serverChooser();
    // Each failover takes the failed server out of the shared chooser, so the next attempt is not
    // given it again and the retries run out.
    servers.removeServerURL(m_serverURL);
    Logger::logDebug("Added server to 'black' list: " + m_serverURL);
    if (!servers.hasMoreServers()) {
        onCommandFailed(fault, showPopup);
        return;
    }
    Logger::logDebug("Try another server");
    send();
}

void BaseCommand::onCommandFailed(const Fault &fault, bool showPopup)
{
    // `end` alone would stop a second handler call, but not a second log entry or popup line.
    if (m_ended)
        return;
    logFailure(fault);
    if (showPopup && m_options.showPopup)
        RunningCommands::instance()->addFailure(m_request.eventType);
    end([&] { m_request.handlers.fail(fault); });
}

void BaseCommand::logFailure(const Fault &fault) const
{
    Logger::logError("Command failed: " + m_request.eventType + " Params: " + m_request.params);
    const Value &code = fault.data["code"];
    const Value &description = fault.data["description"];
    if (code.toBool() && description.toBool())
        Logger::logError(code.toString() + ": " + description.toString());
}

void BaseCommand::drop()
{
    end([this] { m_request.handlers.drop(); });
}

/// The caller is told before the spinner is let go, so a request made from a handler keeps it up without a gap.
void BaseCommand::end(const std::function<void()> &tellCaller)
{
    // The flag is set before the caller is told, so a handler that brings about a logout finds the
    // command already ended.
    if (std::exchange(m_ended, true))
        return;
    RunningCommands::instance()->countDown();
    tellCaller();
    if (!m_options.quiet)
        RunningCommands::instance()->releaseSpinner();
    // `end` runs inside the command's own functions, so the deletion waits for the event loop.
    deleteLater();
}
