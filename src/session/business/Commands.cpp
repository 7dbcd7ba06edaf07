/*
 * Turns a request into a running command through the factory registered for its event type. The
 * token is settled when the request is made, before any wait for the network. Without a known
 * connection a check comes first, and the command is created only if that succeeds.
 */
#include "session/business/Commands.h"

#include "base/util/Logger.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"

#include <stdexcept>

namespace {

std::optional<QString> chooseToken(const CommandVO &request)
{
    if (const auto user = MainModel::instance()->user())
        return user->token;
    // With nobody logged in, a non-empty text as the request's data serves as the token; the
    // pointer cast yields null for other types instead of throwing.
    if (const auto *text = std::any_cast<QString>(&request.data); text && !text->isEmpty())
        return *text;
    Logger::logDebug("No token specified for event " + request.eventType);
    return std::nullopt;
}

} // namespace

void Commands::runCommand(const CommandVO &request)
{
    Commands *registry = instance();
    if (!registry->m_factories.contains(request.eventType))
        throw std::logic_error("Unregistered command: \"" + request.eventType.toStdString() + '"');

    if (MainModel::instance()->isNetworkConnectionAvailable())
        registry->start(request, chooseToken(request));
    else
        registry->startOnceConnected(request, chooseToken(request));
}

void Commands::start(const CommandVO &request, const std::optional<QString> &token)
{
    Logger::logNetwork("Running command " + request.eventType);
    BaseCommand *command = m_factories.value(request.eventType)().release();
    command->setParent(this);
    command->start(request, token);
}

void Commands::startOnceConnected(const CommandVO &request, const std::optional<QString> &token)
{
    const auto user = MainModel::instance()->user();
    NetworkController::instance()->checkNetworkConnection(0, this, [this, request, token, user](bool connected) {
        // A request whose user has changed during the check ends silently, as a running command
        // does at logout; one made without a user goes on.
        if (user && user != MainModel::instance()->user())
            return;
        if (connected) {
            start(request, token);
            return;
        }
        Logger::logError("You can't run command without connection with server!");
        request.handlers.drop();
    });
}
