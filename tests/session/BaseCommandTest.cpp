/*
 * Drives commands end to end against scripted gateways and checks how requests choose a server,
 * fail over, time out and finish. A test scripts the answers of standIn, then either runs a
 * command to its end with run, or starts it with start and moves the clock, the connection or the
 * user while it is under way. What the caller heard is then compared with the calls that arrived,
 * the log, the popups and the spinner. Scripts have to be set before the command they are meant
 * for, and one with a limited number of times gives way to the normal answer once used up.
 */
#include "support/RequestTest.h"

#include "base/util/CallScope.h"
#include "session/business/RegisterCommands.h"
#include "session/business/RunningCommands.h"
#include "session/net/HttpClient.h"

#include <stdexcept>

using namespace CommandEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class BaseCommandTest : public RequestTest
{
};

// In the order in which a failing request asks them, since the tests compare the whole list.
const QStringList BOTH_GATEWAYS{StandIn::FIRST_GATEWAY, StandIn::SECOND_GATEWAY};

} // namespace

TEST_F(BaseCommandTest, AUsersRequestGoesToTheGatewayOfTheirRoleWithTheirToken)
{
    for (const auto &[account, path] : {std::pair("coach", "/ctgw/"), std::pair("trainee", "/ttgw/")}) {
        logIn(account);
        EXPECT_EQ(run(SET_USER_NAME, "Ann")->heard.size(), 1);
        // value(0) yields an empty call if none has arrived, so the checks below fail instead of
        // reading past the list.
        const StandIn::Call call = standIn.calls("set_role_name").value(0);
        EXPECT_EQ(call.path, path);
        EXPECT_EQ(call.credentials["userid"], model().user()->token);
    }
}

TEST_F(BaseCommandTest, WithoutAUserOnlyATextServesAsTheToken)
{
    standIn.script("get_zrt_data", {.value = nullptr});
    standIn.script("renew_token", {.value = 101});
    run(GET_ZRT_DATA, "some-token");
    run(RENEW_TOKEN);

    const QList<StandIn::Call> calls = standIn.calls();
    // An assertion that ends the test, because the lines below index both calls.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].path, "/ntgw/");
    EXPECT_EQ(calls[0].credentials["userid"], "some-token");
    EXPECT_TRUE(calls[1].credentials.isUndefined());
    EXPECT_THAT(logText(), HasText("No token specified for event RENEW_TOKEN"));
}

TEST_F(BaseCommandTest, TheRegistryRefusesAnUnknownTypeAndASecondRegistration)
{
    EXPECT_THAT([] { Commands::runEvent(EventType<NoData, NoData>("X")); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("Unregistered command: \"X\"")));
    // The commands are registered by now, so this is the repeat. It is logged and does not throw,
    // unlike the unknown type above.
    registerSessionCommands();
    EXPECT_THAT(logText(), HasText("Repeated command initialization"));
}

TEST_F(BaseCommandTest, EveryKindOfFaultIsTriedOnBothGatewaysAndEndsOnce)
{
    struct Case
    {
        const char *name;
        StandIn::Script script;
        // Empty when a readable answer reports the error itself, and 0 when no usable answer came.
        // An HTTP status of 500 is therefore also heard as 0.
        std::optional<int> statusCode;
        const char *logged;
    };
    const QList<Case> cases{
        {"error answer", {.errorDetails = "No quota"}, {}, "Error in command GET_PRODUCTS: No quota"},
        {"null error details", {.value = Record{{"errorDetails", nullptr}}}, {}, "Error in command GET_PRODUCTS"},
        {"fault", {.fault = "Out of order"}, {}, ": Out of order"},
        {"HTTP status", {.status = 500}, 0, "Net calling failed!"},
        {"not AMF", {.body = "<html>"}, 0, "Net calling failed!"},
        {"empty body", {.status = 200}, 0, "Net calling failed!"},
        {"cut off", {.cutOff = true}, 0, "Net calling failed!"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The exact lists below hold only if no call or popup of an earlier case is left in them.
        restart(standIn.settings());
        logIn();
        standIn.script("get_products", test.script);

        const auto outcome = run(GET_PRODUCTS);
        // Two gateways fail, but the caller hears of it once: the first failure only leads to the
        // second try.
        EXPECT_EQ(outcome->heard, FAILED);
        EXPECT_EQ(outcome->fault.statusCode, test.statusCode);
        EXPECT_EQ(serversAsked("get_products"), BOTH_GATEWAYS);
        EXPECT_THAT(std::exchange(popups, {}), ElementsAre("Command failed: GET_PRODUCTS\n"));
        EXPECT_THAT(logText(), HasText(test.logged));
        EXPECT_EQ(model().numCurExecutingCommands(), 0);
        EXPECT_FALSE(spinnerShown);
    }
}

TEST_F(BaseCommandTest, ASilentServerTimesOutAndTheOtherAnswers)
{
    logIn();
    standIn.script("get_products", {.silence = true, .server = StandIn::FIRST_GATEWAY});
    const auto outcome = start(GET_PRODUCTS);
    waitForCalls("get_products", 1);

    // One second short of the limit the first request must still be open; the second that follows
    // runs it out and sends the request to the other gateway.
    clock().advance(HttpClient::TRANSFER_TIMEOUT - std::chrono::seconds(1));
    EXPECT_EQ(HttpClient::instance()->requestsInFlight(), 1);
    pass(std::chrono::seconds(1));
    EXPECT_EQ(outcome->heard, SUCCEEDED);
    EXPECT_EQ(serversAsked("get_products"), BOTH_GATEWAYS);
    // A single hide shows that the spinner stayed up through the change of gateway.
    EXPECT_EQ(spinnerHides, 1);
    EXPECT_THAT(popups, IsEmpty());
}

TEST_F(BaseCommandTest, SilenceOnBothServersEndsOnceInAFailureAndALateAnswerStillCounts)
{
    logIn();
    // One silence for each gateway, so the command further down meets a server that answers again.
    standIn.script("get_products", {.silence = true, .times = 2});
    const auto silent = start(GET_PRODUCTS);
    for (const int calls : {1, 2}) {
        // The clock may move only once this round's request has arrived. Round 1 runs out the
        // first gateway's time, which brings call 2, and round 2 runs out that one's.
        waitForCalls("get_products", calls);
        clock().advance(HttpClient::TRANSFER_TIMEOUT);
    }
    settle();
    EXPECT_EQ(silent->heard, FAILED);
    EXPECT_EQ(silent->fault.statusCode, 0);
    EXPECT_EQ(serversAsked("get_products"), BOTH_GATEWAYS);
    EXPECT_THAT(std::exchange(popups, {}), ElementsAre("Command failed: GET_PRODUCTS\n"));
    EXPECT_EQ(model().numCurExecutingCommands(), 0);

    standIn.script("get_products", {.delay = std::chrono::milliseconds(300), .times = 1});
    const auto late = run(GET_PRODUCTS);
    EXPECT_EQ(late->heard, SUCCEEDED);
    EXPECT_EQ(model().numCurExecutingCommands(), 0);
    EXPECT_THAT(popups, IsEmpty());
}

TEST_F(BaseCommandTest, AStruckOffServerIsAvoidedUntilNoneIsLeft)
{
    logIn();
    // The first run fails on gateway1, strikes it off and succeeds on gateway2. The second run has
    // only gateway2 left, so a single Busy fails it. With none left both are open again, and the
    // third run goes back to gateway1.
    standIn.script("get_products", {.errorDetails = "Busy", .times = 1});
    EXPECT_EQ(run(GET_PRODUCTS)->heard, SUCCEEDED);
    standIn.script("get_products", {.errorDetails = "Busy", .times = 1});
    EXPECT_EQ(run(GET_PRODUCTS)->heard, FAILED);
    EXPECT_EQ(run(GET_PRODUCTS)->heard, SUCCEEDED);
    EXPECT_THAT(serversAsked("get_products"), ElementsAre("gateway1", "gateway2", "gateway2", "gateway1"));
}

TEST_F(BaseCommandTest, TheServerIsChosenByRoundingTheRandomPlace)
{
    AppSettings::instance()->serverUrls = {"a", "b", "c"};
    // The random number is scaled to the last index, here 2, and rounded: 0.24 gives 0.48 and so
    // place 0, 0.25 gives 0.5 and place 1, 0.75 gives 1.5 and place 2. The middle server thus gets
    // half of the range and the outer ones a quarter each.
    for (const auto &[random, server] : {std::pair(0.24, "a"), {0.25, "b"}, {0.74, "b"}, {0.75, "c"}, {0.999, "c"}}) {
        Platform::instance()->random = [value = random] { return value; };
        EXPECT_EQ(ServerSwitcherHelper().getRemoteServerURL(), server) << random;
    }
}

TEST_F(BaseCommandTest, AFailureWhileOfflineBlamesNoServerAndQueuesNoLine)
{
    logIn();
    standIn.setOn(StandIn::FIRST_GATEWAY, false);
    // The model's connection flag stays up, so the request is tried and fails, where a lowered
    // flag would have it wait for a probe.
    setOnline(false);

    EXPECT_EQ(run(GET_PRODUCTS)->heard, FAILED);
    EXPECT_THAT(logText(), HasText("Net connection failed!"));
    EXPECT_THAT(serversAsked("get_products"), IsEmpty());
    EXPECT_THAT(model().commandFailMessages(), IsEmpty());
    // The chooser still offers the first server, so the failure has not struck it off.
    EXPECT_EQ(RunningCommands::instance()->serverChooser().getRemoteServerURL(), standIn.settings().serverUrls[0]);
}

TEST_F(BaseCommandTest, ACommandWithoutFailoverFailsAtOnce)
{
    constexpr EventType<NoData, Value> once{"ONCE"};
    Commands::addRemote(once, &MainDelegate::getNoltServers, {.failover = false});
    standIn.script("*", {.fault = "No"});

    EXPECT_EQ(run(once)->heard, FAILED);
    // With failover the same fault would have brought a second call.
    EXPECT_EQ(standIn.calls().size(), 1);
    EXPECT_THAT(popups, ElementsAre("Command failed: ONCE\n"));
}

TEST_F(BaseCommandTest, FailuresWaitForTheLastCommandAndAreShownTogether)
{
    logIn();
    // The held answer keeps one command running, and the failure lines are kept back as long as
    // that lasts.
    standIn.script("get_products", {.hold = true});
    standIn.script("set_role_name", {.fault = "No"});
    standIn.script("set_role_email", {.fault = "No"});
    const auto slow = start(GET_PRODUCTS);
    for (const auto type : {SET_USER_NAME, SET_USER_EMAIL}) {
        const auto failing = start(type, "text");
        // Waiting for each failure in turn fixes the order of the lines in the popup.
        waitUntil([&] { return failing->heard == FAILED; });
    }
    EXPECT_THAT(popups, IsEmpty());

    waitForCalls("get_products", 1);
    standIn.release();
    settle();
    EXPECT_THAT(popups, ElementsAre("Command failed: SET_USER_NAME\nCommand failed: SET_USER_EMAIL\n"));
    EXPECT_THAT(model().commandFailMessages(), IsEmpty());
}

TEST_F(BaseCommandTest, TheSpinnerStaysUpAcrossOverlappingAndChainedCommandsButNotForQuietOnes)
{
    logIn();
    Commands::runEvent(SET_USER_NAME, "Ann");
    EXPECT_FALSE(spinnerShown);
    settle();

    const QObject context;
    Commands::runEvent(GET_PRODUCTS);
    Commands::runEvent(GET_LANGUAGES, 4);
    EXPECT_TRUE(spinnerShown);
    settle();
    EXPECT_EQ(spinnerHides, 1);

    // The success handler starts the next command before the first one stops counting, so the
    // spinner does not drop in between: the total of hides grows from 1 to 2, not to 3.
    Commands::runEvent(GET_PRODUCTS, {},
                       {.context = &context, .success = [] { Commands::runEvent(GET_LANGUAGES, 4); }});
    settle();
    EXPECT_EQ(spinnerHides, 2);
}

TEST_F(BaseCommandTest, AnAnswerThatCannotBeConvertedIsTheFinalFailure)
{
    logIn();
    standIn.script("get_trainings", {.value = ValueList{"not a row"}});
    EXPECT_EQ(run(GET_TRAININGS_LIST)->heard, FAILED);
    // One call: an answer that arrived but cannot be converted is not tried on the other gateway.
    EXPECT_EQ(standIn.calls("get_trainings").size(), 1);
    EXPECT_THAT(logText(), HasText("Error during parsing item."));
    EXPECT_THAT(popups, ElementsAre("Command failed: GET_TRAININGS_LIST\n"));
}

TEST_F(BaseCommandTest, AHandlerThatThrowsIsLoggedAndTheCommandStillEnds)
{
    const QObject context;
    int calls = 0;
    const auto throwing = [&] {
        ++calls;
        throw std::runtime_error("Handler broke");
    };
    // Two faults use up both gateways, so the first round throws from the fault handler and the
    // second, answered normally, from the success handler.
    standIn.script("get_languages", {.fault = "No", .times = 2});
    for (const int expected : {1, 2}) {
        Commands::runEvent(GET_LANGUAGES, 4, {.context = &context, .success = throwing, .fault = throwing});
        settle();
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(spinnerShown);
    }
    EXPECT_EQ(logText().count("Handler broke"), 2);
}

TEST_F(BaseCommandTest, ASupersededRequestCallsNoHandler)
{
    CallScope loads;
    QList<int> heard;
    // Each renew ends the context before it, so the handler of load 1 is dropped when load 2
    // starts.
    for (const int load : {1, 2})
        Commands::runEvent(GET_LANGUAGES, 4, {.context = loads.renew(), .success = [&, load] { heard << load; }});
    settle();
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(BaseCommandTest, LogoutEndsTheUsersCommandsSilentlyButTheirCallsStillArrive)
{
    logIn();
    // Were the command still listening after the logout, this fault would show as a second call, a
    // heard failure or a popup.
    standIn.script("set_role_languagecode", {.fault = "Too late"});
    const auto plain = start(SET_USER_LANGUAGE, "sv-SE");
    const auto sequence = start(EXECUTE_SEQUENCE, {CommandVO(GET_PRODUCTS), CommandVO(GET_LANGUAGES, 4)});

    model().setUser(nullptr);
    EXPECT_EQ(model().numCurExecutingCommands(), 0);
    EXPECT_FALSE(spinnerShown);
    settle();
    EXPECT_EQ(standIn.calls("set_role_languagecode").size(), 1);
    // The sequence ended with the logout during its first command, so its second was never sent.
    EXPECT_THAT(standIn.calls("get_languages"), IsEmpty());
    EXPECT_THAT(plain->heard + sequence->heard + popups + model().commandFailMessages(), IsEmpty());
}

TEST_F(BaseCommandTest, WhileTheFlagIsDownARequestRunsOnlyIfAProbeSucceeds)
{
    logIn();
    model().setNetworkConnectionAvailable(false);
    setOnline(false);
    EXPECT_EQ(run(GET_PRODUCTS)->heard, DROPPED);
    EXPECT_THAT(logText(), HasText("run command without connection with server!"));
    EXPECT_EQ(spinnerHides, 0);

    setOnline(true);
    // The flag is still down, so this request waits for its probe. The logout comes first and
    // drops it, while the next request, made without a user, gets through.
    const auto ofTheLastUser = start(GET_PRODUCTS);
    model().setUser(nullptr);
    EXPECT_EQ(run(GET_LANGUAGES, 4)->heard, SUCCEEDED);
    EXPECT_THAT(ofTheLastUser->heard, IsEmpty());
    EXPECT_THAT(standIn.calls("get_products"), IsEmpty());
}

TEST_F(BaseCommandTest, TheLogShowsTextsButNoPasswordOrToken)
{
    logIn();
    Commands::addRemote(
        GET_LOGIN_INFO,
        [](const MainDelegate &gateway, const LoginInfoVO &info) { gateway.getLoginInfo(info.credentials, 0); }, {},
        [](const Value &) { return LoginResult(); });
    // Each command has to fail, because the parameters under test are written in the failure's log
    // line.
    standIn.script("*", {.fault = "No", .server = StandIn::GATEWAYS});
    run(GET_ZRT_DATA, "trainee7");
    run(SET_ROLE_PASSWORD, {.newPassword = "hunter2"});
    run(GET_LOGIN_INFO, LoginInfoVO({"ann", "hunter2"}));

    EXPECT_THAT(logText(), HasText("Command failed: GET_ZRT_DATA Params: trainee7"));
    EXPECT_THAT(logText(), HasText("Command failed: SET_ROLE_PASSWORD Params: [record]"));
    // Only the start of the line is checked here; that the password is missing from the rest is
    // left to the check on the whole log below.
    EXPECT_THAT(logText(), HasText("Command failed: GET_LOGIN_INFO Params: "));
    EXPECT_THAT(logText(), Not(HasText("hunter2")));
    EXPECT_THAT(logText(), Not(HasText(model().user()->token)));
}
