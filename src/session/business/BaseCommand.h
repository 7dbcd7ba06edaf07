#pragma once

#include "base/platform/Clock.h"
#include "session/business/CommandVO.h"
#include "session/business/Fault.h"
#include "session/business/remoting/MainDelegate.h"

#include <QObject>

#include <any>
#include <functional>
#include <optional>

/// How a command shows itself and how it fails.
struct CommandOptions
{
    /// Runs without the app-wide spinner and its input blocker.
    bool quiet = false;
    /// After a failure the connection is checked and the request is sent to another gateway server.
    bool failover = true;
    /// The final failure adds its line to the failure popup.
    bool showPopup = true;
};

/// Serves one request and ends exactly once: it owns the counting, the spinner, the choice of server, failover and
/// the report of a failure. Concrete commands derive from the typed `Command`.
///
/// A request made during a login belongs to it. At logout its command ends at once, silently, and is deleted; a call
/// that is already on its way still reaches the server.
class BaseCommand : public QObject
{
    Q_OBJECT

public:
    /// Called once, by the registry. The command deletes itself after it has ended.
    void start(const CommandVO &request, const std::optional<QString> &token);

protected:
    using AnswerHandler = std::function<void(const Value &answer)>;

    explicit BaseCommand(CommandOptions options = {});

    /// Sends the request. Runs again for each further server.
    virtual void execute() = 0;
    /// One attempt has failed: fails over where the options allow it, else takes the final failure.
    virtual void onFailed(const Fault &fault, bool showPopup);
    /// The final failure.
    virtual void onCommandFailed(const Fault &fault, bool showPopup);

    /// Ends the command with neither result nor fault, as when the user cancels its dialog.
    void drop();

    /// Takes the outcome of one call. A fault or an answer with "errorDetails" goes to `onFailed`, any other answer
    /// to `onAnswer`, which may throw.
    Responder responder(AnswerHandler onAnswer);
    /// Makes one call to the chosen server and reports to `responder(onAnswer)`.
    MainDelegate delegate(AnswerHandler onAnswer);
    /// Runs a step of the command unless it has ended. An error thrown by the step is its final failure.
    void attempt(const std::function<void()> &step);
    /// Handlers for a request that this command makes as one of its steps. If that fails or is dropped, so has this.
    template <typename Result>
    Handlers<Result> step(std::function<void(const Result &)> next)
    {
        return {.context = this,
                .success = [this, next](const Result &result) { attempt([&] { next(result); }); },
                .fault = [this](const Fault &fault) { onCommandFailed(fault, true); },
                .dropped = [this] { onCommandFailed({}, false); }};
    }

    const CommandVO &request() const { return m_request; }
    bool hasEnded() const { return m_ended; }

private:
    template <typename Data, typename Result>
    friend class Command;

    void send();
    void succeed(const std::any &result);
    void failOver(const Fault &fault, bool showPopup);
    void logFailure(const Fault &fault) const;
    void end(const std::function<void()> &tellCaller);

    CommandOptions m_options;
    CommandVO m_request;
    std::optional<QString> m_token;
    QString m_serverURL;
    Clock::Duration m_executionStartTime{};
    bool m_ended = false;
};
