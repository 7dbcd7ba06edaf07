/*
 * Checks commands that run a list of other commands, in sequence or in parallel. Both entries
 * report to outcomes held by the fixture, while the list has an outcome of its own, so a test can
 * compare what an entry heard with what the list heard. The parallel tests hold back one answer to
 * fix the order in which the two arrive.
 */
#include "support/RequestTest.h"

using namespace CommandEvent;
using testing::ElementsAre;

namespace {

class ListCommandsTest : public RequestTest
{
protected:
    ListCommandsTest() { logIn(); }

    QList<CommandVO> entries()
    {
        return {{SET_USER_NAME, "Ann", name.handlers()}, {GET_LANGUAGES, 4, languages.handlers()}};
    }

    /// Runs the entries side by side, with the name answered last.
    std::unique_ptr<Outcome<std::any>> runInParallel(StandIn::Script nameScript)
    {
        nameScript.hold = true;
        // The held script serves one call. A repeated call meets whatever was scripted before,
        // which lets tests choose how a second attempt ends.
        nameScript.times = 1;
        standIn.script("set_role_name", nameScript);
        auto outcome = start(EXECUTE_PARALLEL, entries());
        // The short-circuit keeps the name's answer held until the languages have arrived;
        // `release()` must then report exactly one answer let go.
        waitUntil([this] { return languages.heard == SUCCEEDED && standIn.release() == 1; });
        settle();
        return outcome;
    }

    Outcome<Value> name;
    Outcome<QList<LanguageVO>> languages;
};

} // namespace

TEST_F(ListCommandsTest, AnEmptyListSucceedsAtOnce)
{
    // `start` is used without settling, so success must already have been heard when it returns.
    EXPECT_EQ(start(EXECUTE_SEQUENCE)->heard, SUCCEEDED);
    EXPECT_EQ(start(EXECUTE_PARALLEL)->heard, SUCCEEDED);
}

TEST_F(ListCommandsTest, ASequenceGoesOnAfterAFailedEntryAndSucceeds)
{
    standIn.script("set_role_name", {.errorDetails = "No"});
    EXPECT_EQ(run(EXECUTE_SEQUENCE, entries())->heard, SUCCEEDED);
    EXPECT_EQ(name.heard, FAILED);
    EXPECT_EQ(languages.heard, SUCCEEDED);
    EXPECT_EQ(standIn.calls().last().method, "get_languages");
    // The spinner is hidden once for the whole list, not once per entry.
    EXPECT_EQ(spinnerHides, 1);
    EXPECT_THAT(popups, ElementsAre("Command failed: SET_USER_NAME\n"));
}

TEST_F(ListCommandsTest, AParallelRunHandsOnTheResultThatCameLast)
{
    const auto outcome = runInParallel({.value = "saved"});
    ASSERT_EQ(outcome->heard, SUCCEEDED);
    // The entries have different result types, so the list hands on a `std::any`. The cast would
    // throw if the languages had been kept as the last result.
    EXPECT_EQ(std::any_cast<Value>(outcome->result), "saved");
    EXPECT_EQ(name.result, "saved");
    EXPECT_FALSE(languages.result.isEmpty());
}

TEST_F(ListCommandsTest, AParallelRunFailsWhenItsLastAnswerIsAFailure)
{
    // This stays in place behind the one-time held script, so a retry of the name on another
    // server fails too.
    standIn.script("set_role_name", {.errorDetails = "No"});
    const auto outcome = runInParallel({.errorDetails = "No"});
    EXPECT_EQ(outcome->heard, FAILED);
    EXPECT_EQ(outcome->fault.data["errorDetails"], "No");
    EXPECT_EQ(name.heard, FAILED);
}

TEST_F(ListCommandsTest, AFailedParallelRunIsSentAgainWholeWhileAServerIsLeft)
{
    // Without failover of its own, the entry reports its first failure at once and leaves the
    // retry to the list. The second round asks for the languages again although they had
    // succeeded, and the name hears a failure and then a success.
    Commands::addRemote(SET_USER_NAME, &MainDelegate::setUserName, {.failover = false});
    EXPECT_EQ(runInParallel({.errorDetails = "No"})->heard, SUCCEEDED);
    EXPECT_EQ(name.heard, FAILED + SUCCEEDED);
    EXPECT_THAT(serversAsked("get_languages"), ElementsAre("gateway1", "gateway2"));
}

TEST_F(ListCommandsTest, AnEntryThatIsDroppedOfflineCountsAsFailed)
{
    standIn.script("set_role_name", {.status = 502});
    setOnline(false);
    Outcome<ProductLists> products;
    Handlers<ProductLists> deafToDrops = products.handlers();
    // With no handler for drops, this entry must be told of a failure instead, unlike the
    // languages entry, which hears the drop.
    deafToDrops.dropped = {};

    EXPECT_EQ(run(EXECUTE_SEQUENCE, entries() << CommandVO(GET_PRODUCTS, {}, deafToDrops))->heard, SUCCEEDED);
    EXPECT_EQ(name.heard, FAILED);
    EXPECT_EQ(languages.heard, DROPPED);
    EXPECT_EQ(products.heard, FAILED);
}

TEST_F(ListCommandsTest, AnEntryThatNothingServesEndsTheSequence)
{
    // An entry without a registered command fails the whole list, whereas an entry that is served
    // but fails does not.
    EXPECT_EQ(run(EXECUTE_SEQUENCE, entries() << CommandVO(EventType<NoData, NoData>("X")))->heard, FAILED);
    EXPECT_THAT(logText(), HasText("Unregistered command"));
}
