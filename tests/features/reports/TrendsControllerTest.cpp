/*
 * Tests the controller that loads the levels of the reports tree, keeps the path of crumbs to the
 * current node and stores levels for later requests. The level helper sends a request, lets the
 * answer arrive and returns what the handlers heard; idOf then picks a row by name to give the id
 * for the next step down. The controller is a shared instance, so each step of a test builds on
 * the crumbs and stored levels left by the steps before it. The number of list requests tells a
 * stored answer from a fetched one.
 */
#include "features/reports/controller/TrendsController.h"
#include "features/reports/business/ReportsCommands.h"
#include "features/reports/vo/ReportPeriods.h"

#include "support/RequestTest.h"

namespace {

using Level = TrendsController::Level;

class TrendsControllerTest : public RequestTest
{
protected:
    TrendsControllerTest()
    {
        registerReportsCommands();
        logIn();
    }

    /// Asks for a level, and lets it arrive.
    std::unique_ptr<Outcome<Level>> level(double id, const DateInterval *filter, int stamp = 1)
    {
        // Kept on the heap so that its address stays the same when it is handed back, because the
        // handlers write to it after the call.
        auto outcome = std::make_unique<Outcome<Level>>();
        controller()->getTrendsListById(id, filter, outcome->handlers(), stamp);
        settle();
        return outcome;
    }

    static TrendsController *controller() { return TrendsController::instance(); }
    static QStringList crumbs()
    {
        QStringList names;
        for (const TrendRowVO &crumb : controller()->getTrendsCrumbs())
            names.append(crumb.toString());
        return names;
    }
    qsizetype requests() const { return standIn.calls("get_trends_list").size(); }
    // Gives the first row of that name among the accounts and coaches, or -1 if there is none.
    // Trainings are not searched.
    static double idOf(const Level &level, const QString &name)
    {
        for (const TrendRowVO &row : level->accounts->getData() + level->coaches->getData()) {
            if (row.name == name)
                return row.id;
        }
        return -1;
    }

    // Read from the clock once per test, so repeated requests carry identical instants and can
    // match a stored level.
    DateInterval period = ReportPeriods::preset(0, clock().now());
};

} // namespace

TEST_F(TrendsControllerTest, KeepsTheCrumbsAndAnswersLevelsSeenBeforeFromTheCache)
{
    const Level top = level(0, &period)->result;
    ASSERT_TRUE(top);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    EXPECT_TRUE(top->filter.equals(&period));
    const double topId = top->getParentNode()->id;
    EXPECT_NE(topId, 0) << "the top is stored under its own id";

    // Each step down takes its id from the level above, which makes three requests for three
    // crumbs.
    const Level clinic = level(idOf(top, "Northgate Clinic"), &period)->result;
    const Level coach = level(idOf(clinic, "Maria Lindqvist"), &period)->result;
    EXPECT_EQ(crumbs(), QStringList({"Brightwater Health", "Northgate Clinic", "Maria Lindqvist"}));
    ASSERT_TRUE(coach->trainings);
    EXPECT_TRUE(coach->trainings->hasRows());
    EXPECT_EQ(requests(), 3);

    // A crumb comes from the cache before the call returns, whatever its period.
    auto fromCrumb = std::make_unique<Outcome<Level>>();
    controller()->getTrendsListById(topId, nullptr, fromCrumb->handlers(), 7);
    EXPECT_EQ(fromCrumb->heard, SUCCEEDED);
    EXPECT_EQ(fromCrumb->result, top);
    // The stored level itself is handed out and takes the stamp of the latest request, so the
    // earlier pointer sees the change too. Going back to the top also cuts the two crumbs below
    // it.
    EXPECT_EQ(top->requestTimestamp, 7);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});

    // With a period, only the same instants to the millisecond.
    DateInterval later = period;
    later.endDate = later.endDate.addMSecs(1);
    EXPECT_EQ(level(topId, &period)->result, top);
    EXPECT_EQ(requests(), 3);
    // An end one millisecond later no longer matches the stored period, so a new level object is
    // fetched and the count goes from 3 to 4.
    const Level refetched = level(topId, &later)->result;
    EXPECT_NE(refetched, top);
    EXPECT_EQ(requests(), 4);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"}) << "no node stands twice";

    // The top asked for by 0 is fetched again, and a detail always is.
    level(0, &later);
    EXPECT_EQ(requests(), 5);
    auto details = std::make_unique<Outcome<TrendsController::Details>>();
    controller()->getTrendDetails(idOf(refetched, "Maria Lindqvist"), later, details->handlers());
    settle();
    EXPECT_EQ(details->heard, FAILED) << "a coach has no training of her own";
    const double trainee = coach->trainings->getData().first().id;
    // The outcome is used a second time and has already heard a failure, so the result is what
    // shows that this request succeeded.
    controller()->getTrendDetails(trainee, later, details->handlers());
    settle();
    ASSERT_TRUE(details->result);
    EXPECT_FALSE(details->result->getPairs().isEmpty());
    // Details travel by another call than the one counted here, so the number stays at 5.
    EXPECT_EQ(requests(), 5);
}

TEST_F(TrendsControllerTest, StoresNothingOfAFailureOrOfARequestFromBeforeAReset)
{
    // The top is loaded first so that there is a crumb which a failed step down could wrongly
    // change.
    const Level top = level(0, &period)->result;
    const double clinicId = idOf(top, "Northgate Clinic");

    standIn.script("get_trends_list", {.errorDetails = "No", .times = 2});
    EXPECT_EQ(level(clinicId, &period)->heard, FAILED);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    popups.clear();

    // A level whose parent grid has no row names no node, and fails.
    standIn.script("get_trends_list",
                   {.value = Record{{"parent", Record{{"header", ValueList()}, {"data", ValueList()}}}}, .times = 2});
    EXPECT_EQ(level(clinicId, &period)->heard, FAILED);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    popups.clear();

    // An answer to a request from before a reset is dropped.
    auto late = std::make_unique<Outcome<Level>>();
    controller()->getTrendsListById(clinicId, &period, late->handlers(), 3);
    // The reset falls between sending the request and its answer, so neither handler may run and
    // no crumb may appear when the answer comes in.
    controller()->resetTrendsTree();
    settle();
    EXPECT_TRUE(late->heard.isEmpty());
    EXPECT_TRUE(crumbs().isEmpty());
    auto afterReset = std::make_unique<Outcome<Level>>();
    // A null period would accept a stored level of any period and answer before returning. Silence
    // here therefore proves that the late answer was not stored.
    controller()->getTrendsListById(clinicId, nullptr, afterReset->handlers(), 4);
    EXPECT_TRUE(afterReset->heard.isEmpty()) << "nothing is stored";
    // Lets the last request arrive while its outcome still exists.
    settle();
}
