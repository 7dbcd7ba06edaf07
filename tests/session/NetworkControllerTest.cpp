/*
 * Drives the connection check and the token renewal on a clock that the tests move themselves.
 * Signals and check answers go into one list of events, so their order is tested along with their
 * number. A test sets the connection or scripts an answer, starts a check or a command, then
 * settles or passes time before it looks at events, probes and popups.
 */
#include "support/RequestTest.h"

#include "session/controller/NetworkController.h"
#include "session/net/NetworkHelper.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NetworkControllerTest : public RequestTest
{
protected:
    NetworkControllerTest()
    {
        // The context object is the receiver, so these connections end with the fixture instead of
        // staying on the shared controller.
        QObject::connect(&network(), &NetworkController::connectionLost, &context, [this] { events << "lost"; });
        QObject::connect(&network(), &NetworkController::connectionRestored, &context, [this] { events << "back"; });
    }

    static NetworkController &network() { return *NetworkController::instance(); }

    Handler<bool> note(const QString &name)
    {
        return [this, name](bool available) { events << name + (available ? " up" : " down"); };
    }

    /// The next probe goes out after exactly `delay`.
    void expectProbeAfter(Clock::Duration delay)
    {
        const qsizetype before = probeCount();
        // Stopping one millisecond short catches an early probe with the first count and a late
        // one with the second.
        pass(delay - 1ms);
        EXPECT_EQ(probeCount(), before);
        pass(1ms);
        EXPECT_EQ(probeCount(), before + 1);
    }

    qsizetype renewals() const { return standIn.calls("renew_token").size(); }

    QObject context;
    QStringList events;
};

} // namespace

TEST_F(NetworkControllerTest, ChecksShareOneProbeAndAreAnsweredLastFirst)
{
    // Waiting handlers are answered from the newest back, so "second" precedes "first". The check
    // started inside a handler is answered from the same probe, which keeps the count at one.
    network().checkNetworkConnection(0, &context, [this] {
        events << "first";
        network().checkNetworkConnection(0, &context, note("nested"));
    });
    network().checkNetworkConnection(3, &context, note("second"));
    {
        // The receiver is destroyed before the answer arrives, so its handler must be skipped.
        const QObject gone;
        network().checkNetworkConnection(0, &gone, note("gone"));
    }
    settle();
    EXPECT_THAT(events, ElementsAre("second up", "first", "nested up"));
    EXPECT_EQ(probeCount(), 1);
    EXPECT_FALSE(network().isConnectionCurrentlyChecked());
}

TEST_F(NetworkControllerTest, TheConnectionIsLostAfterItsRetriesAndProbedUntilItIsBack)
{
    setOnline(false);
    network().checkNetworkConnection(3, &context, note("check"));
    // The first probe fails at once and the three retries follow after 2, 4 and 8 seconds. The
    // model stays available until the last of them fails, 14 seconds in. From then on probes go
    // out every 15 seconds until one succeeds, which leaves no timer running.
    settle();
    expectProbeAfter(2s);
    expectProbeAfter(4s);
    EXPECT_TRUE(model().isNetworkConnectionAvailable());
    expectProbeAfter(8s);
    EXPECT_FALSE(model().isNetworkConnectionAvailable());

    expectProbeAfter(15s);
    setOnline(true);
    expectProbeAfter(15s);
    EXPECT_TRUE(model().isNetworkConnectionAvailable());
    EXPECT_THAT(events, ElementsAre("lost", "check down", "back"));
    EXPECT_FALSE(clock().nextDeadline());
}

TEST_F(NetworkControllerTest, AnyProbeThatSucceedsEndsAWaitingCheckWithoutALoss)
{
    setOnline(false);
    network().checkNetworkConnection(3, &context, note("check"));
    settle();

    setOnline(true);
    // A change of interfaces triggers a probe without waiting for the 2-second retry. Its success
    // answers the check and cancels that retry.
    emit NetworkHelper::instance()->interfacesChanged();
    settle();
    EXPECT_THAT(events, ElementsAre("check up"));
    EXPECT_FALSE(clock().nextDeadline());
}

TEST_F(NetworkControllerTest, AProbeThatGetsNoAnswerFails)
{
    standIn.script("*", {.silence = true});
    network().checkNetworkConnection(0, &context, note("check"));
    pass(NetworkHelper::PROBE_TIMEOUT);
    EXPECT_THAT(events, ElementsAre("lost", "check down"));
}

TEST_F(NetworkControllerTest, TheTokenIsRenewedAfterFiveQuietMinutesOfALogin)
{
    run(CommandEvent::GET_LANGUAGES, 4);
    pass(5min);
    EXPECT_EQ(renewals(), 0);

    logIn();
    pass(4min);
    // This request, four minutes after the login, restarts the quiet period, so the renewal falls
    // nine minutes after the login and not five. A renewal starts the next five minutes itself.
    run(CommandEvent::GET_PRODUCTS);
    pass(5min - 1ms);
    EXPECT_EQ(renewals(), 0);
    pass(1ms);
    EXPECT_EQ(renewals(), 1);
    pass(5min);
    EXPECT_EQ(renewals(), 2);
    EXPECT_EQ(spinnerHides, 2);
}

TEST_F(NetworkControllerTest, AFailedRenewalIsSilent)
{
    logIn();
    standIn.script("renew_token", {.errorDetails = "Expired"});
    network().renewToken();
    settle();
    // The refused renewal is sent a second time before it is given up.
    EXPECT_EQ(renewals(), 2);
    EXPECT_THAT(popups, IsEmpty());
    EXPECT_THAT(logText(), HasText("sessionExpiring handler!"));
}

TEST_F(NetworkControllerTest, ALossStopsTheRenewalAndHoldsBackTheFailurePopup)
{
    logIn();
    // This message is already waiting. The loss neither shows it nor adds one for GET_PRODUCTS, so
    // the first command after the connection is back shows it alone.
    model().setCommandFailMessages({"Command failed: EARLIER"});
    standIn.script("*", {.status = 503});
    run(CommandEvent::GET_PRODUCTS);
    standIn.clearScripts();
    // One probe finds the connection again, but that does not restart the renewal.
    pass(15s);
    pass(5min);
    EXPECT_EQ(renewals(), 0);
    EXPECT_THAT(popups, IsEmpty());

    run(CommandEvent::GET_PRODUCTS);
    EXPECT_THAT(popups, ElementsAre("Command failed: EARLIER\n"));
}

TEST_F(NetworkControllerTest, TheQuestionnaireHearsEveryProbeInPlaceOfTheLoss)
{
    network().switchToVJLostConnectionHandler(&context, note("questionnaire"));
    setOnline(false);
    network().checkNetworkConnection(1, &context, note("check"));
    settle();
    // With this handler in place the model turns unavailable at the first failed probe, before the
    // retry.
    EXPECT_FALSE(model().isNetworkConnectionAvailable());
    expectProbeAfter(2s);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("questionnaire down", "questionnaire down", "check down"));

    // The trainee gives up and logs out.
    network().startConnectionCheckTimer();
    // Stopping removes the questionnaire's handler but not the running timer: the probe still goes
    // out after 15 seconds, and the ordinary signal reports the return.
    network().stopVJNetworkCheckTimer();
    setOnline(true);
    expectProbeAfter(15s);
    EXPECT_THAT(events, ElementsAre("back"));
}
