#pragma once

#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "support/ScopedTest.h"
#include "support/StandIn.h"

#include <functional>

/// What the handlers of one request have heard.
template <typename Result>
struct Outcome : QObject
{
    Handlers<Result> handlers()
    {
        return {.context = this,
                .success =
                    [this](const Result &value) {
                        heard << "success";
                        result = value;
                    },
                .fault =
                    [this](const Fault &value) {
                        heard << "fault";
                        fault = value;
                    },
                .dropped = [this] { heard << "dropped"; }};
    }

    QStringList heard;
    Result result{};
    Fault fault;
};

inline const QStringList SUCCEEDED{"success"};
inline const QStringList FAILED{"fault"};
inline const QStringList DROPPED{"dropped"};

/// Runs the session's commands against the stand-in, over real HTTPS and on a stepped clock.
/// Every test must end with no command running and no spinner showing.
class RequestTest : public ScopedTest
{
protected:
    RequestTest();
    void TearDown() override;

    /// Begins again with other settings. The first gateway is always chosen first.
    void restart(const AppSettings &settings);
    void logIn(const QString &userName = "coach");

    template <typename Data, typename Result>
    std::unique_ptr<Outcome<Result>> start(EventType<Data, Result> type, std::type_identity_t<Data> data = {})
    {
        auto outcome = std::make_unique<Outcome<Result>>();
        Commands::runEvent(type, std::move(data), outcome->handlers());
        return outcome;
    }

    template <typename Data, typename Result>
    std::unique_ptr<Outcome<Result>> run(EventType<Data, Result> type, std::type_identity_t<Data> data = {})
    {
        auto outcome = start(type, std::move(data));
        settle();
        return outcome;
    }

    /// Waits until no request is in flight. The clock stands still meanwhile.
    static void settle();
    static void waitUntil(const std::function<bool()> &condition);
    void waitForCalls(const QString &target, int count) const;
    /// Steps the clock and lets what that has started come to its end.
    void pass(Clock::Duration duration);

    /// Makes the probes fail, or succeed again.
    void setOnline(bool online) const;
    qsizetype probeCount() const;
    /// The servers that received `target`, in order.
    QStringList serversAsked(const QString &target) const;

    static MainModel &model() { return *MainModel::instance(); }

    StandIn standIn;
    bool spinnerShown = false;
    int spinnerHides = 0;
    QStringList popups;
};
