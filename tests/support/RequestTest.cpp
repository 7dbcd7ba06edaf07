#include "support/RequestTest.h"

#include "session/business/RegisterCommands.h"
#include "session/business/RunningCommands.h"
#include "session/net/HttpClient.h"

#include <QTest>

namespace {

constexpr QLatin1StringView PROBE_PATH{"/crossdomain.xml"};
constexpr int PATIENCE_MS = 30'000;

} // namespace

RequestTest::RequestTest()
{
    restart(standIn.settings());
}

void RequestTest::TearDown()
{
    EXPECT_EQ(model().numCurExecutingCommands(), 0);
    EXPECT_FALSE(spinnerShown);
    endScope();
}

void RequestTest::restart(const AppSettings &settings)
{
    restartScope(settings);
    Platform::instance()->random = [] { return 0.0; };
    registerSessionCommands();

    const RunningCommands *running = RunningCommands::instance();
    QObject::connect(running, &RunningCommands::spinnerRequested, running, [this] { spinnerShown = true; });
    QObject::connect(running, &RunningCommands::spinnerReleased, running, [this] {
        spinnerShown = false;
        ++spinnerHides;
    });
    QObject::connect(running, &RunningCommands::failuresReported, running,
                     [this](const QString &text) { popups << text; });
}

void RequestTest::logIn(const QString &userName)
{
    model().setUser(BaseVO::createShared<BaseUserVO>(standIn.logIn(userName)));
    standIn.clearCalls();
}

void RequestTest::settle()
{
    waitUntil([] { return HttpClient::instance()->requestsInFlight() == 0; });
}

void RequestTest::waitUntil(const std::function<bool()> &condition)
{
    ASSERT_TRUE(QTest::qWaitFor(condition, PATIENCE_MS));
}

void RequestTest::waitForCalls(const QString &target, int count) const
{
    waitUntil([&] { return standIn.calls(target).size() >= count; });
}

void RequestTest::pass(Clock::Duration duration)
{
    clock().advance(duration);
    settle();
}

void RequestTest::setOnline(bool online) const
{
    standIn.script(PROBE_PATH, {.status = online ? 200 : 503});
}

qsizetype RequestTest::probeCount() const
{
    return standIn.calls(PROBE_PATH).size();
}

QStringList RequestTest::serversAsked(const QString &target) const
{
    QStringList servers;
    for (const StandIn::Call &call : standIn.calls(target))
        servers << call.server;
    return servers;
}
