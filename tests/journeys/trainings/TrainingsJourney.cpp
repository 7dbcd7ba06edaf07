#include "journeys/details/DetailsFixture.h"

#include "base/consts/StyleConst.h"
#include "features/home/controller/FeedMessagesController.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/NavigationController.h"
#include "ui/widgets/grid/MobileGridComponent.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Columns count from 0, as in the item names: `cell(2, DAYS_COLUMN)` reads "cell4" inside
// "gridRow2".
constexpr int DAYS_COLUMN = 4;
constexpr int STATUS_COLUMN = 6;
constexpr int SETTINGS_PAGE = 4;

} // namespace

class TrainingsJourney : public DetailsFixture
{
protected:
    using DetailsFixture::DetailsFixture;

    void openList()
    {
        signIn("coach");
        goToView(AppViews::TRAININGS_VIEW);
    }

    static const QList<TrainingVO> &rows() { return TrainingModel::instance()->trainingsDataProvider(); }
    // The grid builds only the rows in view, so ask for a position that is on the screen.
    QQuickItem *row(int position) const { return find("gridRow" + QString::number(position), find("trainingList")); }
    QString cell(int position, int column) const { return text(find("cell" + QString::number(column), row(position))); }
    // Gives `rows().size()` for a trainee who is not in the list, so compare with the size before
    // using it as a position.
    static int positionOf(const QString &trainee)
    {
        return static_cast<int>(std::ranges::find(rows(), trainee, &TrainingVO::userName) - rows().begin());
    }
    bool isTicked(const char *box) const { return property(box, "checked").toBool(); }
    MobileGridComponent *grid() const { return property("trainingList", "grid").value<MobileGridComponent *>(); }
    qsizetype requests() const { return standIn.calls("get_trainings").size(); }
};

TEST_F(TrainingsJourney, FiltersSortsAndRemembersTheFilter)
{
    openList();
    screenshot("trainings");
    const qsizetype ongoing = rows().size();
    ASSERT_GT(ongoing, 0);
    EXPECT_TRUE(std::ranges::all_of(rows(), &TrainingVO::ongoing));
    EXPECT_EQ(readHelp("trainings"), 4);

    tap("completedCheckBox");
    const qsizetype withCompleted = rows().size();
    EXPECT_GT(withCompleted, ongoing);
    // The one request came from opening the list; ticking a status only filters rows that are
    // already loaded.
    EXPECT_EQ(requests(), 1);

    // The second tap turns the order round, so that the most trained days stand in the first row.
    tap("gridHeader4");
    tap("gridHeader4");
    EXPECT_EQ(cell(0, 4), std::ranges::max(rows(), {}, &TrainingVO::trainedDays).trainedDaysDisplay());

    restart();
    openList();
    // The same count after a restart shows that the completed box was remembered; the default
    // filter would give the smaller `ongoing`.
    EXPECT_EQ(rows().size(), withCompleted);

    tap("allTrainingsCheckBox");
    EXPECT_TRUE(isTicked("canceledCheckBox"));
    EXPECT_FALSE(std::ranges::all_of(rows(), &TrainingVO::ownTraining));
    screenshot("trainings-clinic");
    // Going back to the coach's own trainings narrows the rows again but leaves the canceled box
    // ticked.
    tap("allTrainingsCheckBox");
    EXPECT_TRUE(isTicked("canceledCheckBox"));
    EXPECT_TRUE(std::ranges::all_of(rows(), &TrainingVO::ownTraining));

    IMainController::instance()->logout();
    // Checked before `settle`, so the rows must be gone as soon as `logout` returns, not some time
    // later.
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(TrainingModel::instance()->trainingsList().isEmpty());
    settle();
    signIn("svensk");
    goToView(AppViews::TRAININGS_VIEW);
    // The remembered filter belongs to the user: the box that the coach ticked is not ticked for
    // the next one.
    EXPECT_FALSE(isTicked("completedCheckBox"));
    screenshot("trainings-swedish");
}

TEST_F(TrainingsJourney, SearchesOnTheServerAndUsesOnlyTheLatestAnswer)
{
    openList();
    const qsizetype ongoing = rows().size();
    tap("searchButton");
    // With an empty field the button asks for nothing, so the count stays at the request that
    // opened the list.
    EXPECT_EQ(requests(), 1);

    // Holds the answer to "trainee" only; with `times` at 1, the search for "graduate" that
    // follows is answered normally and overtakes it.
    standIn.script("get_trainings", {.hold = true, .times = 1});
    allowPendingRequests(1);
    type("userSearcher", "trainee");
    press(Qt::Key_Return);
    waitUntil([this] { return requests() == 2; });
    type("userSearcher", " graduate ");
    tap("searchButton");
    waitUntil([] { return rows().size() == 1; });
    // The older answer arrives last and must not replace the row of the newer search.
    standIn.release();
    allowPendingRequests(0);
    settle();
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(cell(0, 0), "graduate"); // Although it is completed, and that box is not ticked.
    // A search finds trainings of any status, so the status boxes have no effect and are disabled
    // while it stands.
    EXPECT_FALSE(property("ongoingCheckBox", "enabled").toBool());
    screenshot("trainings-search");
    // Right of the last cell's text.
    const qreal edge = row(0)->width() - 4;
    EXPECT_EQ(colorAt(row(0), QPointF(edge, 60)).name(), colorAt(row(0), QPointF(edge, 20)).name())
        << "The stripes end with the rows";

    // A blank text counts as no search: the whole list and its status boxes come back without a
    // tap on the button.
    type("userSearcher", " ");
    settle();
    EXPECT_EQ(rows().size(), ongoing);
    EXPECT_TRUE(property("ongoingCheckBox", "enabled").toBool());

    // Typed but never submitted. Coming back to a list that fails to load must neither keep this
    // text nor leave the app blocked.
    type("userSearcher", "left behind");
    tap("homeButton");
    standIn.script("get_trainings", {.errorDetails = "No"});
    goToView(AppViews::TRAININGS_VIEW);
    tap("okButton");
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(text("userSearcher"), "");
}

// The list can be empty for three reasons, each with its own text: the search found nobody, no
// status is ticked, or no training has a ticked status. The test brings about each in turn, and
// has rows return between them to see the text go away.
TEST_F(TrainingsJourney, AListWithoutRowsSaysWhyAndWhatTheCoachCanDo)
{
    openList();
    EXPECT_FALSE(isShown("trainingsEmpty")) << "a list with rows needs no word";

    type("userSearcher", "zzzz");
    tap("searchButton");
    // Waits for the app to be free as well, so that the text is judged after the load and not
    // during it.
    waitUntil([] { return rows().isEmpty() && !isBlocked(); }, "the search's empty answer shows");
    screenshot("trainings-none-found");
    EXPECT_TRUE(isShown("trainingsEmpty")) << "an empty answer says so";
    EXPECT_EQ(text("trainingsEmpty"), localized("TrainingsNoneFound"));

    type("userSearcher", "");
    waitUntil([] { return !rows().isEmpty(); }, "the whole list comes back");
    EXPECT_FALSE(isShown("trainingsEmpty"));
    // Asks each box first, as a tap on one that is not ticked would tick it.
    for (const char *box : {"ongoingCheckBox", "completedCheckBox", "extendedCheckBox", "canceledCheckBox"}) {
        if (isTicked(box))
            tap(box);
    }
    waitUntil([] { return rows().isEmpty() && !isBlocked(); }, "the list without a status shows");
    screenshot("trainings-no-status");
    EXPECT_TRUE(isShown("trainingsEmpty")) << "a list without a status says so";
    EXPECT_EQ(text("trainingsEmpty"), localized("TrainingsNoStatusTicked"));

    tap("ongoingCheckBox");
    waitUntil([] { return !rows().isEmpty(); }, "the ongoing trainings show");
    EXPECT_FALSE(isShown("trainingsEmpty"));

    // A coach without a training of the ticked status.
    standIn.script("get_trainings", {.value = ValueList{}});
    // This box makes the list ask the server again, which now answers with no trainings although a
    // status is ticked.
    tap("allTrainingsCheckBox");
    waitUntil([] { return rows().isEmpty() && !isBlocked(); }, "the list without a training of its status shows");
    EXPECT_EQ(text("trainingsEmpty"), localized("TrainingsNoneWithStatus"));
}

TEST_F(TrainingsJourney, KeysTypedWhileTheWholeListLoadsStayInTheSearch)
{
    // A parked panel, which the list's next answer puts away.
    openList();
    tap(row(0));
    tap("trainingsOverlay", QPointF(20, 20));
    ASSERT_EQ(panel()->state(), HIDE);
    type("userSearcher", "trainee");

    // Emptying the field loads the whole list, whose answer lands in the middle of the next word.
    standIn.script("get_trainings", {.hold = true, .times = 1});
    allowPendingRequests(1);
    // Typing into a named field replaces its text, so "trainee" is cleared before "grad" goes in.
    // That moment of emptiness is what sends the second request.
    type("userSearcher", "grad");
    waitUntil([this] { return requests() == 2; }, "the whole list is asked for");
    ASSERT_EQ(standIn.release(), 1);
    allowPendingRequests(0);
    waitForPeer();
    // Without a field named, the keys go wherever the focus is. Had the arriving list taken the
    // focus or reset the text, "graduate" would not be complete.
    type("uate");
    EXPECT_EQ(text("userSearcher"), "graduate");
    tap("searchButton");
    EXPECT_LT(positionOf("graduate"), rows().size());
}

TEST_F(TrainingsJourney, ASearchSubmittedAsTheWholeListArrivesNeverShowsTheWholeList)
{
    openList();
    ASSERT_FALSE(isTicked("completedCheckBox"));
    // Copies the names, since `rows()` refers to the live list and would change along with it.
    const auto shown = [] {
        QStringList trainees;
        for (const TrainingVO &row : rows())
            trainees << row.userName;
        return trainees;
    };
    // Empties the field, which asks for the whole list, lets that answer in and, before its rows show, submits "grad",
    // which the stand-in answers as scripted. Return reaches the field although the spinner is up.
    const auto searchAsTheWholeListArrives = [this](const StandIn::Script &search) {
        // Counted afresh on each use, as the helper runs twice in this test and the earlier
        // requests remain in the record.
        const qsizetype asked = requests();
        standIn.script("get_trainings", {.hold = true, .times = 1});
        allowPendingRequests(1);
        type("userSearcher", "grad");
        waitUntil([&] { return requests() == asked + 1; }, "the whole list is asked for");
        // Replaces the script only after the whole list's request has been counted, so that
        // request stays held and the new script meets the search.
        standIn.script("get_trainings", search);
        ASSERT_EQ(standIn.release(), 1);
        allowPendingRequests(0);
        waitForPeer();
        EXPECT_TRUE(isBlocked()) << "the whole list's rows are still to show";
        press(Qt::Key_Return);
        // Once; a search that fails goes once more, to the other gateway.
        const QList<StandIn::Call> calls = waitForCalls("get_trainings", asked + 2);
        // With `asked` at 1, call 0 opened the list, call 1 asked for the whole list and call 2 is
        // the search. From call 2 on, its server may appear once; a retry at the other gateway
        // does not count against it.
        EXPECT_EQ(std::ranges::count(calls.sliced(asked + 1), calls.at(asked + 1).server, &StandIn::Call::server), 1);
    };

    // While the search is on its way, the list shows what it showed before; then the search's rows alone.
    type("userSearcher", "grad");
    const QStringList ongoing = shown();
    searchAsTheWholeListArrives({.hold = true, .times = 1});
    // The helper has set the allowance back to none, but the search is now held in its turn.
    allowPendingRequests(1);
    settle();
    EXPECT_EQ(shown(), ongoing);
    EXPECT_FALSE(isBlocked()) << "as before the whole list's answer";
    ASSERT_EQ(standIn.release(), 1);
    allowPendingRequests(0);
    settle();
    EXPECT_EQ(shown(), QStringList{"graduate"});

    // A search that fails leaves the list saying so, and not the whole list's rows under its text.
    searchAsTheWholeListArrives({.errorDetails = "No", .times = 2});
    tap("okButton");
    EXPECT_EQ(text("userSearcher"), "grad");
    EXPECT_FALSE(grid()->hasRows());
    EXPECT_TRUE(isShown("trainingsLoadFailed"));
}

TEST_F(TrainingsJourney, AListThatCouldNotBeLoadedSaysSoUntilItIsLoaded)
{
    signIn("coach");
    // Without a count the script stays in force, so the retry fails too. It lasts until
    // `clearScripts`.
    standIn.script("get_trainings", {.errorDetails = "No"});
    goToView(AppViews::TRAININGS_VIEW);
    tap("okButton");
    screenshot("trainings-failed");
    EXPECT_TRUE(isShown("trainingsLoadFailed"));
    EXPECT_EQ(text("trainingsLoadFailed"), localized("TrainingsLoadFailed"));
    EXPECT_FALSE(property("trainingList", "grid").value<MobileGridComponent *>()->hasRows());

    standIn.clearScripts();
    // Switching between own and all trainings loads the list anew, which is what takes the failure
    // text away.
    tap("allTrainingsCheckBox");
    EXPECT_FALSE(isShown("trainingsLoadFailed"));
    EXPECT_FALSE(rows().isEmpty());
}

// Follows the panel through its states: a tap on a row opens it as SIMPLE, a tap beside it parks
// it as HIDE, a tap on the selected row makes it EXTENDED, and a change of the filter puts it away
// as COMPLETELY_HIDE.
TEST_F(TrainingsJourney, OpensARowInThePanel)
{
    useTouch();
    openList();
    tap(row(3));
    EXPECT_EQ(panel()->state(), SIMPLE);
    EXPECT_EQ(info()->trainingData().userName, cell(3, 0));
    EXPECT_EQ(bounds("selectedRow"), bounds(row(3)));
    EXPECT_FALSE(panel()->borderGap().isEmpty());
    screenshot("trainings-simple");
    EXPECT_EQ(readHelp("trainings-simple"), 1);

    // Another row lies under the dim layer, so a tap there only parks the panel.
    QuickTest::tap(row(5), QPointF(50, 20));
    settle();
    EXPECT_EQ(panel()->state(), HIDE);
    screenshot("trainings-parked");
    tap(row(3));
    EXPECT_EQ(panel()->state(), SIMPLE);
    tap("selectedRow", QPointF(50, 20));
    EXPECT_EQ(panel()->state(), EXTENDED);
    // The panel was parked and opened again on the same trainee, yet the header was asked for
    // once: data that is loaded is used again.
    EXPECT_EQ(standIn.calls(HEADER_METHOD).size(), 1);

    // Drags from the button's centre to the last pixel of the app's width. At a width of 1000 and
    // a centre of 400 that is 599 to the right, ending at 999.
    drag("swipeButton", {StyleConst::APP_WIDTH() - 1 - bounds("swipeButton").center().x(), 0});
    settle();
    // A load that failed halfway must not pass for a finished one. Once the script is cleared, a
    // tap on the same row has to fetch what is missing.
    standIn.script("get_zrt_data", {.errorDetails = "No"});
    tap(row(5));
    tap("okButton");
    standIn.clearScripts();
    tap("trainingsOverlay", QPointF(20, 20));
    tap(row(5));
    EXPECT_TRUE(info()->allDataLoaded());
    EXPECT_EQ(info()->trainingData().userName, cell(5, 0));

    tap("trainingsOverlay", QPointF(20, 20));
    tap("completedCheckBox");
    EXPECT_EQ(panel()->state(), COMPLETELY_HIDE);
}

TEST_F(TrainingsJourney, AChangeInThePanelShowsInTheRowBehindIt)
{
    openList();
    // Two kinds of row: "graduate" has completed the training, "trainee" is the other case.
    // Searching brings either into the list whatever boxes are ticked.
    for (const char *trainee : {"trainee", "graduate"}) {
        type("userSearcher", trainee);
        tap("searchButton");
        const int position = positionOf(trainee);
        ASSERT_LT(position, rows().size()) << trainee;
        // Noted before the extension. If the status did not change in the panel, the comparison
        // with the row further down would prove nothing.
        const QString status = cell(position, STATUS_COLUMN);
        tap(row(position));
        tap("selectedRow", QPointF(50, 20));
        turnTo(SETTINGS_PAGE);
        extendByPlainPlan();
        // A reference into the model, so the checks below read the training as it is at that time.
        const TrainingListVO &training = info()->trainingData();
        ASSERT_NE(training.trainingStatusDisplay(), status) << trainee << ": the panel shows the extension";

        // Back to the list, with the panel still open beside it.
        tap("swipeButton");
        ASSERT_EQ(panel()->state(), SIMPLE);
        screenshot(QStringLiteral("trainings-extended-") + trainee);
        EXPECT_EQ(cell(position, DAYS_COLUMN), training.trainedDaysDisplay()) << trainee;
        EXPECT_EQ(cell(position, STATUS_COLUMN), training.trainingStatusDisplay()) << trainee;
        EXPECT_EQ(bounds("selectedRow"), bounds(row(position))) << trainee << ": the row stays, and stays selected";
        // Parks the panel, so that the next round can reach the search field.
        tap("trainingsOverlay", QPointF(20, 20));
    }
}

TEST_F(TrainingsJourney, AFeedLinkOpensItsTraineeOverTheList)
{
    signIn("coach");
    const QList<FeedMessageVO> &feed = FeedMessagesController::instance()->feedMessagesVO()->messages();
    const auto linked = std::ranges::find_if(
        feed, [](const FeedMessageVO &message) { return message.message.body.contains("event:USER_REFERENCE"); });
    ASSERT_NE(linked, feed.end());
    const QString feedRow = "feedRow" + QString::number(linked - feed.begin());
    // Takes the login from between the tags: ">u123<" gives "u123". Without a match the capture is
    // empty, which the next line catches.
    const QString trainee = QRegularExpression(">(u\\d+)<").match(linked->message.body).captured(1);
    ASSERT_FALSE(trainee.isEmpty());

    // The link stands at the start of the body.
    tap(find("feedBody", find(feedRow)), QPointF(10, 8));
    EXPECT_EQ(currentView(), AppViews::TRAININGS_VIEW);
    EXPECT_EQ(panel()->state(), EXTENDED);
    EXPECT_EQ(info()->trainingData().userName, trainee);
    // The link widens the list to all trainings, so that its trainee is found even when another
    // coach has them.
    EXPECT_TRUE(isTicked("allTrainingsCheckBox"));

    tap("swipeButton");
    const auto position = static_cast<int>(std::ranges::find(rows(), trainee, &TrainingVO::userName) - rows().begin());
    ASSERT_LT(position, rows().size());
    EXPECT_EQ(bounds("selectedRow"), bounds(row(position)));
    EXPECT_EQ(info()->trainingData().userName, trainee);
}

TEST_F(TrainingsJourney, QuickTapsFromTraineeToTraineeNeverMixTheirData)
{
    openList();
    const QString first = cell(0, 0);
    const QString second = cell(3, 0);
    tap(row(3));
    // The number of sessions later tells whose calendar the panel holds, besides the name.
    const qsizetype secondSessions = info()->trainingCalendarData().size();
    tap(row(0), QPointF(50, 20)); // Under the dim layer, so this only parks the panel.
    ASSERT_EQ(panel()->state(), HIDE);

    // The first trainee's calendar and header come after everything of the second's, which comes late too.
    standIn.script("get_calendar_data", {.hold = true, .times = 1});
    standIn.script(HEADER_METHOD, {.hold = true, .times = 1});
    allowPendingRequests(2);
    // Counted before the tap, so that the waits below end with the first trainee's new requests
    // and not with older ones.
    const qsizetype calendars = standIn.calls("get_calendar_data").size();
    const qsizetype headers = standIn.calls(HEADER_METHOD).size();
    tap(row(0));
    waitForCalls("get_calendar_data", calendars + 1);
    waitForCalls(HEADER_METHOD, headers + 1);
    ASSERT_EQ(TrainingModel::instance()->currentUserName(), first);
    tap("trainingsOverlay", QPointF(20, 20));
    // Slows the second trainee's answers by 400 ms each, so the switch is made while neither
    // trainee's data is complete.
    standIn.script("*", {.delay = std::chrono::milliseconds(400), .times = 5});
    tap(row(3));
    waitUntil([] { return info()->allDataLoaded(); });
    // Released only after the second trainee is fully loaded. The first one's calendar and header
    // thus come last, when they could do the most harm.
    ASSERT_EQ(standIn.release(), 2);
    allowPendingRequests(0);
    settle();

    EXPECT_EQ(info()->trainingData().userName, second);
    ASSERT_NE(second, first);
    EXPECT_EQ(info()->trainingCalendarData().size(), secondSessions);
    tap("selectedRow", QPointF(50, 20));
    EXPECT_EQ(panel()->state(), EXTENDED);
    EXPECT_EQ(info()->trainingData().userName, second);
}

TEST_F(TrainingsJourney, ATrainingStartedFromThePanelJoinsTheListBehindIt)
{
    openList();
    // Changes the status boxes so that completed trainings show, "graduate" among them.
    tap("ongoingCheckBox");
    tap("completedCheckBox");
    tap("extendedCheckBox");
    const qsizetype before = rows().size();
    // Reads the names from the grid's own model, in the order on the screen, where `rows()` gives
    // the order of the data. The login is the first entry of each row's list.
    const auto shownNames = [this] {
        const QAbstractItemModel *shown = grid()->rows();
        QStringList names;
        for (int position = 0; position < shown->rowCount(); ++position)
            names.append(shown->index(position, 0).data(Qt::UserRole).toStringList().value(0));
        return names;
    };
    const auto selectedName = [this] { return grid()->selectedItem()["userName"].toString(); };
    const auto graduate = static_cast<int>(shownNames().indexOf("graduate"));
    // `indexOf` gives -1 for a missing name, which would be no row to tap.
    ASSERT_GE(graduate, 0);
    tap(row(graduate));
    tap("selectedRow", QPointF(50, 20));
    turnTo(SETTINGS_PAGE);
    // Scrolls the page up by 600 to bring the button within reach.
    drag("contentScroller", {0, -600});
    settle();
    tap("extendedTrainingPlusButton");
    waitUntil([this] { return isShown("newUserName"); }, "the new login shows");
    const QString login = property("newUserName", "value").toString();
    ASSERT_FALSE(login.isEmpty());
    // The login is read before this tap, as the dialog that shows it is then closed.
    tap("closeButton");

    // Back to the list, with the panel still open beside it.
    tap("swipeButton");
    ASSERT_EQ(panel()->state(), SIMPLE);
    screenshot("trainings-extended-plus");
    ASSERT_EQ(rows().size(), before + 1) << "the new training is in the list at once";
    const auto added = std::ranges::find(rows(), login, &TrainingVO::userName);
    ASSERT_NE(added, rows().end());
    EXPECT_TRUE(added->extended && added->ongoing && !added->completed);
    // The new training belongs to the coach of the one it continues.
    EXPECT_EQ(added->coachName, std::ranges::find(rows(), "graduate", &TrainingVO::userName)->coachName);
    EXPECT_TRUE(std::ranges::find(rows(), "graduate", &TrainingVO::userName)->extended)
        << "the old row as the server has it now";
    EXPECT_EQ(selectedName(), "graduate");
    // Asks the grid for the index again, as the added row may have pushed "graduate" away from the
    // position found earlier.
    EXPECT_EQ(bounds("selectedRow"), bounds(row(grid()->selectedIndex()))) << "the panel's row stays selected";

    // A fresh list shows the same rows, in the same order.
    const QStringList shown = shownNames();
    tap("trainingsOverlay", QPointF(20, 20));
    tap("homeButton");
    goToView(AppViews::TRAININGS_VIEW);
    // The row added on the spot must stand where a newly loaded list puts it, or it would jump on
    // the next visit.
    EXPECT_EQ(shownNames(), shown);
}

// The same fixture with ten thousand trainings, enough to show whether the list finds a far row
// and builds only what is in view.
class LongListJourney : public TrainingsJourney
{
protected:
    LongListJourney()
        : TrainingsJourney({"--trainings", "10000"})
    {
    }
};

TEST_F(LongListJourney, FindsTheTraineeOfAPanelThatIsAlreadyOpen)
{
    openList();
    const QString trainee = TrainingModel::instance()->trainingsList().last().userName;
    tap("homeButton");

    // Opens the trainee's panel as EXTENDED and goes to the list only when that has succeeded. The
    // list therefore appears with the panel's trainee already chosen, and has to find the row by
    // itself.
    const auto followLink = [&] {
        const auto showList = [] { NavigationController::instance()->goToView(AppViews::TRAININGS_VIEW); };
        Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS, {trainee, EXTENDED},
                           {.context = panel(), .success = showList});
        settle();
    };
    followLink();
    EXPECT_TRUE(isTicked("allTrainingsCheckBox"));
    EXPECT_GT(rows().size(), 5000);
    tap("swipeButton");
    const auto position = static_cast<int>(std::ranges::find(rows(), trainee, &TrainingVO::userName) - rows().begin());
    EXPECT_EQ(bounds("selectedRow"), bounds(row(position)));
    // Over 5000 rows are in the list, but fewer than 25 first cells may exist as items.
    EXPECT_LT(findAll("cell0").size(), 25) << "Only the rows in view are built";
    screenshot("trainings-arrived");

    tap("homeButton");
    EXPECT_EQ(panel()->state(), COMPLETELY_HIDE);
    // Going home drops the wider filter that the link had set, so the second link has to widen the
    // list again.
    EXPECT_EQ(TrainingModel::instance()->trainingFilters().filter(), TrainingFilters::DEFAULT_FILTER);

    // With nothing to load, the list now comes before the panel has begun to move.
    followLink();
    EXPECT_EQ(panel()->state(), EXTENDED);
}
