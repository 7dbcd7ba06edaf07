#include "base/platform/AppSettings.h"
#include "features/resources/controller/WendrelController.h"
#include "features/resources/module/ModulePopup.h"
#include "features/resources/view/WendrelView.h"
#include "journeys/login/LoginFixture.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/PopupFactory.h"

namespace {

class ResourcesJourney : public LoginFixture
{
protected:
    // Whatever a test scripts for the first request of the resource screen must be set before this
    // call, since the tap on the tile already leads there.
    void open(const QString &account = "trainee")
    {
        launch();
        signIn(account);
        tap("wendrelTile");
        EXPECT_EQ(currentView(), AppViews::WENDREL_VIEW);
    }

    static QString cell(int resourceId) { return "resource" + QString::number(resourceId); }
    // A resource counts as open when its cell can be reached by a tap, so a cell that is merely
    // visible but locked gives false.
    bool isOpen(int resourceId) const { return isReachable(cell(resourceId)); }

    static std::shared_ptr<VideoResourceVO> video(int resourceId)
    {
        return std::dynamic_pointer_cast<VideoResourceVO>(WendrelModel::instance()->findResource(resourceId));
    }

    void tick(int row) { tapNth("checkbox", row); }

    /// Whether a line of its own colour ends the box, between its face and what lies below it.
    bool showsBottomLine(const QString &box)
    {
        // Scene coordinates serve as pixel coordinates here. The column runs through the middle of
        // the box, with one sample 6 pixels above its lower edge for the face and one 4 pixels
        // under it for the background.
        const QImage picture = grab();
        const QQuickItem *item = resolve(box);
        const QPointF end = item->mapToScene({item->width() / 2, item->height()});
        const int x = qRound(end.x());
        const int bottom = qFloor(end.y());
        const QColor face = picture.pixelColor(x, bottom - 6);
        const QColor below = picture.pixelColor(x, bottom + 4);
        const auto apart = [](const QColor &a, const QColor &b) {
            // The differences of the three channels are added up. A white face against a line of
            // 230, 230, 230 gives 75 and counts as another colour; against 245, 245, 245 it gives
            // 30 and does not.
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48;
        };
        // Four rows around the edge are tried, as the line may fall on either side of it. The
        // pixel must differ from both samples: where the face meets the background directly, each
        // row resembles one of them and no line is found.
        for (int y = bottom - 2; y <= bottom + 1; ++y) {
            const QColor pixel = picture.pixelColor(x, y);
            if (apart(pixel, face) && apart(pixel, below))
                return true;
        }
        return false;
    }
    void next() { tap("navigationButton"); }

    /// The tiles of the library, whose page is built when it is first shown.
    QList<QQuickItem *> libraryTiles(const QString &kind) const
    {
        QList<QQuickItem *> tiles;
        for (QQuickItem *tile : findAll(kind)) {
            // The search by kind can also return tiles of the guided track, whose numbers start at
            // 101, so the number decides.
            if (tile->property("resource").value<BaseResourceVO *>()->resourceId > 200)
                tiles.append(tile);
        }
        return tiles;
    }

    // The resources reported as done, in the order of the requests. Repeats are kept, so a test
    // can tell one report from two.
    QList<int> done() const
    {
        QList<int> ids;
        for (const StandIn::Call &call : standIn.calls("/wendrel/resourcedone/"))
            ids.append(call.args["resourceId"].toInt());
        return ids;
    }
};

} // namespace

TEST_F(ResourcesJourney, WalksTheGuidedTrack)
{
    open();
    screenshot("resources-track");
    tap("helpButton");
    screenshot("resources-help");
    tap("helpButton");
    EXPECT_TRUE(isOpen(101));
    EXPECT_FALSE(isOpen(102));

    // What the video dialog does at a cue point and at the end.
    int closedQuizzes = 0;
    const QObject caller;
    WendrelController::instance()->setSelectedQuiz(101, video(101)->cuePoints.at(0), &caller, [&] { ++closedQuizzes; });
    settle();
    tick(0);
    screenshot("resources-cue-quiz");
    next();
    EXPECT_EQ(closedQuizzes, 1);
    // Answers are sent as a list of row positions counted from 0, so the single tick on the first
    // row arrives as a list holding 0.
    EXPECT_EQ(standIn.calls("/wendrel/questionanswer/").last().args["answerIndexes"], Value(ValueList{0}));
    WendrelController::instance()->resourceDone(101);
    settle();
    EXPECT_TRUE(isOpen(102)) << "the quiz opens once the video is done";

    tap(cell(102));
    EXPECT_EQ(property("quizLabel", "html").toString(), "Question 1 of 3");
    tick(1);
    next();
    // The second question takes two ticks before going on, and the third a written text; together
    // with the first tick these answers make the full score checked below.
    tick(0);
    tick(2);
    next();
    type("textArea", "Remembering the shopping list");
    screenshot("resources-quiz");
    EXPECT_TRUE(showsBottomLine("answerBox")) << "the box ends the answers, where the scroller's clip lies";
    EXPECT_TRUE(isShown("dimLayer")) << "the page is dimmed under the quiz";
    EXPECT_FALSE(isReachable("nextButton")) << "the page's controls are out of reach";
    next();
    EXPECT_EQ(text("messageLabel"), localized("percentOfCorrectAnswers") + " 100%");
    screenshot("resources-quiz-score");
    tap("okButton");
    EXPECT_TRUE(isOpen(103));

    tap(cell(103));
    waitUntil([&] { return isShown("spanGameStart"); }, "the module shows");
    screenshot("resources-module");
    // The module reports itself done once it has been open for this delay, and closing it reports
    // again. Hence the count for 103 is 1 here and 2 after the close icon.
    advance(ModulePopup::DONE_DELAY);
    settle();
    EXPECT_EQ(done().count(103), 1);
    tap("closeIconGroup");
    EXPECT_EQ(done().count(103), 2);
    EXPECT_TRUE(isOpen(104));

    tap(cell(104));
    type("recipientInput", "parent@example.org");
    tap("sendButton");
    EXPECT_EQ(standIn.calls("/wendrel/emailresource/").last().args["resourceId"], Value(104));
    EXPECT_TRUE(isOpen(105));

    tap(cell(105));
    // This has to stop the test on failure, because the next line reads the first launch.
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0].credentials.userName, "trainee");
    EXPECT_TRUE(isOpen(106));
    screenshot("resources-track-walked");
}

TEST_F(ResourcesJourney, TheLibraryOffersEveryKindAtAnyTime)
{
    open();
    EXPECT_FALSE(isOpen(102));
    QuickTest::tap(cell(102));
    settle();
    EXPECT_TRUE(standIn.calls("/wendrel/questionnairestart/").isEmpty()) << "a locked resource opens nothing";

    tap("nextButton");
    EXPECT_EQ(text(find("resourceCenterPage")->findChild<QQuickItem *>("pageHeader")), "LIBRARY");
    screenshot("resources-library");
    for (const char *kind : {"VideoItemRenderer", "QuizItemRenderer", "ModuleItemRenderer", "DownloadItemRenderer",
                             "TrainingItemRenderer"})
        EXPECT_FALSE(libraryTiles(kind).isEmpty()) << kind;

    tap(libraryTiles("DownloadItemRenderer").at(1));
    type("recipientInput", "teacher@example.org");
    tap("sendButton");
    EXPECT_EQ(done(), QList{205});
    settle(); // The answer rebuilds the pages, and with them their tiles.
    EXPECT_EQ(WendrelModel::instance()->findResource(205)->resourceStatus(), "active");

    // The tiles are looked up again, as those found before the rebuild may be gone.
    tap(libraryTiles("QuizItemRenderer").at(0));
    tick(0);
    next();
    tick(1);
    next();
    type("textArea", "The one with the birds");
    next();
    // Two of the three questions count as right: 2 / 3 is 66.7 %, shown rounded as 67.
    EXPECT_EQ(text("messageLabel"), localized("percentOfCorrectAnswers") + " 67%");
    tap("okButton");
    EXPECT_EQ(done(), (QList{205, 202}));

    tap("homeButton");
    tap("wendrelTile");
    EXPECT_TRUE(isShown("trackPage")) << "coming back shows the first page";
}

TEST_F(ResourcesJourney, WhatIsStillOpeningWhenTheUserLeavesStaysShut)
{
    open();
    tap("nextButton");
    for (const auto &[kind, path] : {std::pair{"QuizItemRenderer", "/wendrel/questionnairestart/"},
                                     {"ModuleItemRenderer", "/wendrel/swfstart/"}}) {
        // The answer is held back until release() lets it go, and only once, so that the same
        // request is answered normally when the quiz is opened again after the loop.
        standIn.script(path, {.hold = true, .times = 1});
        // One request stays open while its answer is held, and the taps that follow must not wait
        // for it. The allowance is taken back once the answer has gone.
        allowPendingRequests(1);
        tap(libraryTiles(kind).at(0));
        tap("homeButton");
        waitUntil([this, path] { return standIn.release(path) > 0; }, QString("the answer to ") + path + " has gone");
        allowPendingRequests(0);
        // The late answer has to be handled by the app before the checks, or a popup that it opens
        // would be missed.
        settle();
        EXPECT_EQ(currentView(), AppViews::HOME_VIEW) << kind;
        EXPECT_EQ(PopupFactory::instance()->popupMapLength(), 0) << kind;
        tap("wendrelTile");
        tap("nextButton");
    }
    tap(libraryTiles("QuizItemRenderer").at(0));
    EXPECT_TRUE(isShown("quizLabel")) << "what the user waits for still opens";
}

TEST_F(ResourcesJourney, AResetNeedsAHoldOfThreeSeconds)
{
    open();
    WendrelController::instance()->resourceDone(101);
    settle();
    ASSERT_TRUE(isOpen(102));

    pressOn("devResetButton");
    // Tries both sides of the limit: one millisecond short of the hold must not bring up the
    // question, and the exact hold must.
    advance(WendrelView::RESET_HOLD - std::chrono::milliseconds(1));
    release();
    settle();
    EXPECT_FALSE(isShown("yesButton"));

    pressOn("devResetButton");
    advance(WendrelView::RESET_HOLD);
    release();
    settle();
    EXPECT_TRUE(isShown("yesButton"));
    tap("yesButton");
    EXPECT_FALSE(isOpen(102));
    // Two presses were made, but only the confirmed one may reach the server.
    EXPECT_EQ(standIn.calls("/wendrel/devreset/").size(), 1);
}

TEST_F(ResourcesJourney, WithoutTracksTheScreenIsEmptyAndNothingWaits)
{
    standIn.script("/wendrel/init/", {.value = Record()});
    open();
    EXPECT_FALSE(isShown("trackPage"));
    EXPECT_TRUE(isShown("emptyLabel"));
    EXPECT_FALSE(UIController::instance()->isInputBlocked());
    screenshot("resources-empty");
}

TEST_F(ResourcesJourney, AModuleComesOnlyFromATrustedOrigin)
{
    constexpr QLatin1StringView MODULE_PATH{"/resources/modules/span-game.qml"};
    open();
    tap("nextButton");
    auto module = std::dynamic_pointer_cast<ModuleResourceVO>(WendrelModel::instance()->findResource(203));
    const QString address = module->swfUrl;

    // The object is the one the model holds, so the change reaches what the tile opens. The
    // address is copied first because replace() alters the string it is called on, and the
    // original is needed again below.
    module->swfUrl = QString(address).replace("https:", "http:");
    tap(libraryTiles("ModuleItemRenderer").at(0));
    EXPECT_TRUE(isShown("closeIconGroup"));
    EXPECT_FALSE(isShown("spanGameStart"));
    EXPECT_TRUE(isShown("moduleUnavailable"));
    // The refusal comes before any request: the module's path has not been asked for at all.
    EXPECT_TRUE(standIn.calls(MODULE_PATH).isEmpty());
    tap("closeIconGroup");
    EXPECT_EQ(done(), QList{203}) << "closing still counts";

    const QString elsewhere =
        QUrl(AppSettings::instance()->wendrelServerUrl).resolved(QUrl("span-game.qml")).toString();
    standIn.script(MODULE_PATH, {.status = 302, .headers = {{"location", elsewhere}}});
    module->swfUrl = address;
    tap(libraryTiles("ModuleItemRenderer").at(0));
    // Nothing was asked for in the first part, so this one call is the redirected one. It shows
    // that the original address was accepted and that the refusal came with the redirect.
    EXPECT_EQ(standIn.calls(MODULE_PATH).size(), 1);
    EXPECT_FALSE(isShown("spanGameStart")) << "a redirect to another origin is not followed";
    screenshot("resources-module-refused");
    tap("closeIconGroup");
}

TEST_F(ResourcesJourney, ACoachWhoMayUseOnlyTheResourceCentreKeepsToIt)
{
    open("student");
    EXPECT_EQ(standIn.calls("/wendrel/init/").last().args["curriculumType"], Value("wendrel"));
    EXPECT_TRUE(findAll("TrainingItemRenderer").isEmpty()) << "a coach's curriculum starts no training";
    tap("nextButton");
    tap(libraryTiles("QuizItemRenderer").at(0));
    // The first two questions are passed without a tick: a quiz can be finished with choices left
    // open, and still counts as done.
    next();
    next();
    type("textArea", "Short sessions");
    next();
    tap("okButton");
    EXPECT_EQ(done(), QList{202});

    tap("homeButton");
    EXPECT_FALSE(isReachable("mySettingsTile"));
    EXPECT_TRUE(isReachable("wendrelTile"));
}
