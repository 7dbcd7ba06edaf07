#include "session/business/BaseWendrelCommand.h"
#include "session/business/Commands.h"
#include "session/vo/BaseUserVO.h"
#include "support/RequestTest.h"

using namespace std::chrono_literals;

namespace {

constexpr EventType<Record, Value> PROBE{"PROBE"};
constexpr QLatin1StringView PATH{"/wendrel/probe/"};

class ProbeCommand final : public BaseWendrelCommand<Record, Value>
{
public:
    ProbeCommand()
        : BaseWendrelCommand(true)
    {
    }

private:
    void execute() override
    {
        // The base class completes the relative path, so the request arrives under PATH. It also
        // adds to the data before sending.
        post("probe/", data(), [this](const Value &reply) { onSuccess(reply); });
    }
};

class WendrelCommandTest : public RequestTest
{
protected:
    WendrelCommandTest() { Commands::add<ProbeCommand>(PROBE); }
};

TEST_F(WendrelCommandTest, AddsTheTokenAndTheCurriculumOfTheRole)
{
    standIn.script(PATH, {.value = Record{{"startMs", 5}}});
    for (const auto &[account, curriculum] : {std::pair("coach", "wendrel"), std::pair("trainee", "trainee")}) {
        logIn(account);
        // The caller's own curriculumType is overwritten by that of the role, while resourceId
        // passes through unchanged.
        EXPECT_EQ(run(PROBE, {{"resourceId", 3}, {"curriculumType", "mine"}})->result["startMs"], Value(5));
        EXPECT_EQ(standIn.calls(PATH).last().args,
                  Value(Record{{"resourceId", 3}, {"curriculumType", curriculum}, {"token", model().user()->token}}));
    }
}

TEST_F(WendrelCommandTest, FailsAtOnceAndKeepsTheTokenOutOfTheLog)
{
    logIn();
    // A reported error, a failing status and a body that is not the expected format all end alike:
    // one request, no retry, one popup.
    for (const StandIn::Script &answer :
         QList<StandIn::Script>{{.errorDetails = "No"}, {.status = 500}, {.status = 200, .body = "<html>"}}) {
        standIn.clearCalls();
        standIn.script(PATH, answer);
        EXPECT_EQ(run(PROBE)->heard, FAILED);
        EXPECT_EQ(standIn.calls(PATH).size(), 1);
        EXPECT_EQ(std::exchange(popups, {}), QStringList{"Command failed: PROBE\n"});
    }
    EXPECT_FALSE(logText().contains(model().user()->token));
}

TEST_F(WendrelCommandTest, TheSpinnerCoversOnlyTheConnectionCheck)
{
    logIn();
    // Holding the reply keeps the request open, so the spinner is seen to go while the command is
    // still unfinished.
    standIn.script(PATH, {.hold = true});
    const auto outcome = start(PROBE);
    EXPECT_TRUE(spinnerShown);
    waitForCalls(PATH, 1);
    EXPECT_FALSE(spinnerShown);
    standIn.release();
    settle();
    EXPECT_EQ(outcome->heard, SUCCEEDED);
}

TEST_F(WendrelCommandTest, GoesOutAfterTheRechecksEvenWithoutAConnection)
{
    logIn();
    setOnline(false);
    const auto outcome = run(PROBE);
    pass(2s);
    EXPECT_TRUE(standIn.calls(PATH).isEmpty());
    pass(4s);
    EXPECT_EQ(outcome->heard, SUCCEEDED);
}

TEST_F(WendrelCommandTest, SendsNothingWithoutAUser)
{
    EXPECT_EQ(run(PROBE)->heard, DROPPED);

    logIn();
    const auto outcome = start(PROBE);
    // The user disappears between start and sending. Nothing is sent and the listener hears
    // nothing, unlike the command started without a user, which is reported as dropped.
    model().setUser(nullptr);
    settle();
    EXPECT_TRUE(outcome->heard.isEmpty());
    EXPECT_TRUE(standIn.calls(PATH).isEmpty());
}

} // namespace
