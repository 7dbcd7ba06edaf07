#include "features/reports/view/TrendsView.h"
#include "journeys/details/DetailsFixture.h"
#include "session/model/MainModel.h"
#include "ui/navigation/AppViewNavigator.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIUtil.h"

#include <QRegularExpression>

class ReportsJourney : public DetailsFixture
{
protected:
    using DetailsFixture::DetailsFixture;

    static constexpr const char *ACCOUNTS = "accountsViewGrid";
    static constexpr const char *COACHES = "coachesViewGrid";
    /// The progress of a training, among all columns of the trainings grid.
    static constexpr int PROGRESS = 4;

    void openReports()
    {
        signIn("coach");
        tap("reportsTile");
        // A failed assertion leaves this helper but not the test that called it, so the steps
        // after it would still run.
        ASSERT_EQ(currentView(), AppViews::REPORTS_VIEW);
    }

    // Valid only while the reports screen is the active view: with another view there the cast
    // gives null, which is then dereferenced. Call it after openReports.
    static TrendsView &reports() { return *qobject_cast<TrendsView *>(UIUtil::getViewNavigator()->activeView()); }
    static QStringList crumbs() { return reports().crumbs(); }
    static int period() { return reports().periodIndex(); }

    QQuickItem *row(const char *grid, int position) const
    {
        // The two grids name their rows alike, so the search has to start inside the grid that is
        // meant.
        return find("gridRow" + QString::number(position), find(grid));
    }
    QString cell(const char *grid, int position, int column) const
    {
        // Columns count as displayed, from 0, which can differ from the positions in a row's
        // items.
        return text(find("cell" + QString::number(column), row(grid, position)));
    }
    /// Of the rows in view.
    int rowCount(const char *grid) const { return int(findAll("cell0", find(grid)).size()); }
    /// The position of the row in view whose first cell reads so.
    int rowNamed(const char *grid, const QString &name) const
    {
        for (int position = 0; position < rowCount(grid); ++position) {
            if (cell(grid, position, 0) == name)
                return position;
        }
        // Recorded as a failure here, because the -1 would otherwise only surface as a row that
        // cannot be found.
        ADD_FAILURE() << "No row " << name.toStdString();
        return -1;
    }
    void tapRow(const char *grid, const QString &name) { tap(row(grid, rowNamed(grid, name))); }

    qsizetype levelRequests() const { return standIn.calls("get_trends_list").size(); }
    // The third argument of a level request is the start of the period and the fourth its end. At
    // least one request must have been made.
    QDateTime lastPeriodStart() const { return standIn.calls("get_trends_list").last().args.at(2).toDate(); }

    static int leadingNumber(const QString &text)
    {
        // Reads the days trained from a progress cell: "12 / 40" gives 12. Text that does not
        // start with a digit gives 0.
        return QRegularExpression(R"(^\d+)").match(text).captured().toInt();
    }
};

TEST_F(ReportsJourney, ThePagerStandsWhereThePagersOfOtherScreensStand)
{
    openReports();
    // The next button is measured on the first page and the previous button on the second, so the
    // screen is paged in between. Both are kept as numbers, since the reports are left before the
    // comparison.
    const qreal next = bounds("nextButton").right();
    tap(find("paginationDots.1", find("paginationContainer")));
    const qreal previous = bounds("previousButton").left();

    open("trainee");
    tap(find("paginationDots.1", find("trainingExtendedView")));
    EXPECT_TRUE(linedUp(previous, bounds(find("previousButton", find("trainingExtendedView"))).left()));
    EXPECT_TRUE(linedUp(next, bounds(find("nextButton", find("trainingExtendedView"))).right()));
}

TEST_F(ReportsJourney, DrillsDownSortsAndClimbsBackByTheCrumbs)
{
    openReports();
    screenshot("reports");
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    EXPECT_EQ(period(), 0);
    EXPECT_EQ(rowCount(ACCOUNTS), 2);
    EXPECT_EQ(text(find("cell0", find("parentInfoRow"))), "Brightwater Health");
    EXPECT_EQ(readHelp("reports"), 3);

    tap(find("paginationDots.1", find("paginationContainer")));
    screenshot("reports-coaches");
    EXPECT_GT(rowCount(COACHES), 2);

    // Rows are looked up among those in view, so the page with the accounts has to come back
    // before one is tapped by name.
    tap(find("paginationDots.0", find("paginationContainer")));
    tapRow(ACCOUNTS, "Northgate Clinic");
    EXPECT_EQ(crumbs(), QStringList({"Brightwater Health", "Northgate Clinic"}));
    EXPECT_FALSE(isShown(ACCOUNTS)) << "a clinic has coaches only";
    screenshot("reports-clinic");

    tapRow(COACHES, "Maria Lindqvist");
    EXPECT_EQ(crumbs(), QStringList({"Brightwater Health", "Northgate Clinic", "Maria Lindqvist"}));
    EXPECT_FALSE(isShown(COACHES));
    screenshot("reports-coach");
    EXPECT_EQ(readHelp("reports-coach"), 2);

    // The trainings agree with the coach's list of trainings.
    const Value coach = standIn.logIn("coach");
    const ValueList trainings = standIn.call("get_trainings", {coach["token"], false, "", true}, coach).elements();
    const QList<TrendRowVO> &rows = reports().accountsView()->rows();
    // Stops the test on a different number of rows. With equal numbers, finding a row for each
    // training below means that neither side has one the other lacks.
    ASSERT_EQ(rows.size(), trainings.size());
    for (const Value &training : trainings) {
        // Matched by user name and not by position, as the two lists need not be in the same
        // order.
        const auto row = std::ranges::find(rows, training["username"].toString(), &TrendRowVO::name);
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->items.at(PROGRESS).display(),
                  QString("%1 / %2").arg(training["traineddays"].toInt()).arg(training["daysinplan"].toInt()));
    }

    // Progress sorts by the days trained.
    tap(find("gridHeader3", find(ACCOUNTS)));
    // The second tap turns the order round, so the most days come first. Sorted as text, "9 / 40"
    // would stand above "12 / 40"; sorted by days trained, 12 comes first.
    tap(find("gridHeader3", find(ACCOUNTS)));
    int most = 0;
    for (const Value &training : trainings)
        most = std::max(most, training["traineddays"].toInt());
    // The column is the fourth on display, although progress is at position 4 in the row's items.
    EXPECT_EQ(leadingNumber(cell(ACCOUNTS, 0, 3)), most);
    screenshot("reports-sorted");

    // Levels seen before come from the cache.
    const qsizetype requests = levelRequests();
    tap("crumbsBar.1");
    EXPECT_EQ(crumbs(), QStringList({"Brightwater Health", "Northgate Clinic"}));
    EXPECT_TRUE(isShown(COACHES));
    tap("crumbsBar.0");
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    EXPECT_EQ(rowCount(ACCOUNTS), 2);
    // Climbing two levels has made no request, so the count is the one taken before the first
    // crumb was tapped.
    EXPECT_EQ(levelRequests(), requests);

    // A new visit starts afresh at the top.
    tap("homeButton");
    tap("reportsTile");
    // One request more than before: the cache does not outlast the visit, and the top level is
    // fetched again.
    EXPECT_EQ(levelRequests(), requests + 1);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
}

TEST_F(ReportsJourney, SwitchesBetweenPeriodsAndACustomRange)
{
    openReports();
    const int inOneMonth = cell(ACCOUNTS, 0, 5).toInt();
    tap("periodBar.1");
    EXPECT_EQ(period(), 1);
    const int inThreeMonths = cell(ACCOUNTS, 0, 5).toInt();
    // The longer period contains the shorter one, so its figure cannot be lower. Here it must be
    // higher, which proves that the grid was refreshed.
    EXPECT_GT(inThreeMonths, inOneMonth);
    tap("periodBar.2");
    EXPECT_EQ(period(), 2);
    EXPECT_GE(cell(ACCOUNTS, 0, 5).toInt(), inThreeMonths);
    EXPECT_EQ(lastPeriodStart().date(), QDate::currentDate().addMonths(-6));

    // A period change keeps the level.
    tapRow(ACCOUNTS, "Northgate Clinic");
    tap("periodBar.0");
    EXPECT_EQ(crumbs(), QStringList({"Brightwater Health", "Northgate Clinic"}));
    EXPECT_EQ(lastPeriodStart().date(), QDate::currentDate().addMonths(-1));

    tap("periodBar.3");
    ASSERT_TRUE(reports().calendarOpen());
    screenshot("reports-range");
    const QDate monthBack = QDate::currentDate().addMonths(-1);
    // Picks a day that differs from the start of the one-month period requested just before, so
    // the check on the start cannot pass by accident. If a month back is 15 February, the 1st is
    // chosen; if it is 1 February, the 2nd.
    const QDate first(monthBack.year(), monthBack.month(), monthBack.day() == 1 ? 2 : 1);
    tap(find("day" + first.toString(Qt::ISODate), find("fromCalendar")));
    screenshot("reports-range-chosen");
    tap("selectDatesButton");
    EXPECT_FALSE(reports().calendarOpen());
    EXPECT_EQ(period(), 3);
    EXPECT_EQ(lastPeriodStart(), first.startOfDay());
    // Only the start was chosen, so the range still ends today.
    EXPECT_EQ(standIn.calls("get_trends_list").last().args.at(3).toDate(), QDate::currentDate().startOfDay());
    EXPECT_EQ(crumbs(), QStringList({"Brightwater Health", "Northgate Clinic"}));

    // A press beside the open chooser closes it and leaves the period as it was.
    tap("periodBar.3");
    // The header lies outside the chooser, so this press dismisses it without choosing dates.
    tap("header");
    EXPECT_FALSE(reports().calendarOpen());
    EXPECT_EQ(period(), 3);

    // The top level was last fetched for six months, and comes back with them.
    const qsizetype requests = levelRequests();
    tap("crumbsBar.0");
    EXPECT_EQ(levelRequests(), requests);
    // The period follows the cached level: it goes from the custom range back to six months, so
    // that the bar agrees with the figures shown.
    EXPECT_EQ(period(), 2);
}

TEST_F(ReportsJourney, OpensATrainingsFiguresAndFromThereItsPanel)
{
    openReports();
    tapRow(ACCOUNTS, "Northgate Clinic");
    tapRow(COACHES, "Maria Lindqvist");
    // Kept from the grid so that the details, and later the panel, can be shown to belong to the
    // row that was tapped.
    const QString trainee = cell(ACCOUNTS, 0, 0);

    tap(row(ACCOUNTS, 0));
    ASSERT_TRUE(isShown("viewDetailsButton"));
    EXPECT_EQ(property("detailRow0", "key").toString(), localized("TrendsTrainingColHeadUserName"));
    EXPECT_EQ(property("detailRow0", "value").toString(), trainee);
    screenshot("reports-details");
    tap("closeButton");
    EXPECT_FALSE(isShown("viewDetailsButton"));

    // The same row can be tapped again, also after a failure.
    standIn.script("get_trends_detail", {.errorDetails = "No", .times = 2});
    tap(row(ACCOUNTS, 0));
    // Dismisses the error message, which must leave nothing blocking the screen.
    tap("okButton");
    EXPECT_FALSE(isBlocked());
    tap(row(ACCOUNTS, 0));
    EXPECT_TRUE(isShown("viewDetailsButton"));
    // One call for the first opening, two for the tap that failed and one for the tap after it
    // make four. The failing tap uses up both scripted errors.
    EXPECT_EQ(standIn.calls("get_trends_detail").size(), 4);

    tap("viewDetailsButton");
    EXPECT_FALSE(isShown("viewDetailsButton"));
    EXPECT_EQ(panel()->state(), EXTENDED);
    // The panel must show the same training as the figures it was opened from.
    EXPECT_EQ(info()->trainingData().userName, trainee);
    screenshot("reports-panel");

    // The next request closes the panel again, and asks for a level, not for the training.
    const qsizetype requests = levelRequests();
    tap("swipeButton");
    tap("periodBar.1");
    EXPECT_EQ(panel()->state(), COMPLETELY_HIDE);
    EXPECT_EQ(levelRequests(), requests + 1);
}

TEST_F(ReportsJourney, ShowsOnlyTheLatestLevelAndSurvivesFailures)
{
    openReports();

    // A failed level leaves the crumbs and frees the screen.
    standIn.script("get_trends_list", {.errorDetails = "No", .times = 2});
    // This one tap uses up both scripted failures, so the requests further down are answered
    // normally again.
    tapRow(ACCOUNTS, "Northgate Clinic");
    tap("okButton");
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    EXPECT_FALSE(reports().loading());

    // An answer that comes after the screen was left is never shown.
    tap("periodBar.1");
    standIn.script("get_trends_list", {.hold = true, .times = 1});
    allowPendingRequests(1);
    const qsizetype asked = levelRequests();
    tap("periodBar.2");
    waitForCalls("get_trends_list", asked + 1);
    EXPECT_TRUE(reports().loading());
    tap("homeButton");
    // The script held one call only, so the request of this new visit is answered while the older
    // one still waits.
    tap("reportsTile");
    ASSERT_EQ(standIn.release(), 1);
    allowPendingRequests(0);
    settle();
    // The late answer was for period 2. The new visit stays at its first period and at the top
    // level, so that answer was not applied.
    EXPECT_EQ(period(), 0);
    EXPECT_EQ(crumbs(), QStringList{"Brightwater Health"});
    EXPECT_FALSE(reports().loading());

    // A request dropped for want of a connection frees the screen too.
    MainModel::instance()->setNetworkConnectionAvailable(false);
    standIn.script("/crossdomain.xml", {.status = 503});
    const qsizetype sent = levelRequests();
    tap("periodBar.2");
    // Nothing was sent, so no answer will come to end the loading state; it has to end without
    // one.
    EXPECT_EQ(levelRequests(), sent);
    EXPECT_FALSE(reports().loading());
    EXPECT_TRUE(isReachable("periodBar.1"));
    // The scripts go first, so that the server answers normally by the time the connection is
    // reported as back.
    standIn.clearScripts();
    MainModel::instance()->setNetworkConnectionAvailable(true);

    // A level without rows says so.
    standIn.script(
        "get_trends_list",
        {.value = Record{
             {"parent",
              Record{{"header",
                      ValueList{Record{{"strcode", "TrendsRoleId"}, {"stringutilformat", "{0}"}},
                                Record{{"strcode", "TrendsAccountColHeadAccount"}, {"stringutilformat", "{0}"}}}},
                     {"data", ValueList{Value(ValueList{Record{{"values", QStringList{"7"}}},
                                                        Record{{"values", QStringList{"Eastfield Clinic"}}}})}}}},
             {"accounts", nullptr}}});
    // The scripted answer has a row for the parent, Eastfield Clinic, but null in place of its
    // accounts. The parent's own figures do not count as content, so the screen still reports that
    // there is no data.
    tap("periodBar.1");
    EXPECT_TRUE(reports().noData());
    EXPECT_TRUE(isShown("noDataLabel"));
    screenshot("reports-empty");
}
