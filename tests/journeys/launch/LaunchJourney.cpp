#include "base/storage/FileUtil.h"
#include "features/launch/view/TrainingAppLaunchPopup.h"
#include "session/model/MainModel.h"
#include "support/AppFixture.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"
#include "ui/popup/PopupFactory.h"

#include <QDir>

using namespace std::chrono_literals;

class LaunchJourney : public AppFixture
{
protected:
    static constexpr QLatin1StringView MODULE{"/tablet/android/v4_6_3/training.rcc"};

    static QStringList cachedFiles()
    {
        // Hidden files are listed too, so a leftover under a hidden name also counts. A directory
        // that does not exist gives an empty list.
        return QDir(FileUtil::resolvePath("trainingApp").value()).entryList(QDir::Files | QDir::Hidden);
    }
    static int runningCommands() { return MainModel::instance()->numCurExecutingCommands(); }

    void waitForModule()
    {
        waitUntil([this] { return isShown("trainingModule"); }, "the module shows");
    }

    // The data the module was started with, as a map; the module must be showing, so call
    // waitForModule() first.
    QVariantMap launchRecord() const { return property("trainingModule", "data").toMap(); }

    // Needs a signed-in trainee on home. It makes one full round, into the module and out again,
    // and leaves the app ready for another launch.
    void train()
    {
        tap("goToTrainingTile");
        waitForModule();
        tap("exitModuleButton");
        EXPECT_FALSE(isShown("trainingStage"));
        EXPECT_EQ(runningCommands(), 0);
    }

    /// Starts a download that stays under way, with the probe answered at once.
    void beginSlowDownload()
    {
        // The first script serves a single call, the probe, and the second takes the download
        // after it. At 2000 bytes a second the 100,000 bytes need 50 seconds, which leaves time to
        // cancel or log out.
        standIn.script(MODULE, {.times = 1});
        standIn.script(MODULE, {.body = QByteArray(100'000, 'x'), .bytesPerSecond = 2000});
        QuickTest::tap("goToTrainingTile");
        waitUntil([this] { return isShown("downloadProgress"); }, "the download begins");
        allowPendingRequests(1);
    }

    void expectFailure()
    {
        // The text is compared as well, since other messages use the same label.
        waitUntil([this] { return isShown("messageLabel") && text("messageLabel") == localized("trainingAppError"); },
                  "the launch fails");
        EXPECT_FALSE(isShown("downloadProgress"));
        EXPECT_TRUE(cachedFiles().isEmpty());
        EXPECT_EQ(runningCommands(), 0);
        // Closes the message, so that the caller can tap the tile again.
        tap("okButton");
    }
};

TEST_F(LaunchJourney, TheModuleIsDownloadedOnceAndGetsItsRecord)
{
    signIn("trainee");
    // Slowed down so that the progress display can be seen at several values before it reaches
    // 100.
    standIn.script(MODULE, {.bytesPerSecond = 1500});
    QuickTest::tap("goToTrainingTile");
    QSet<int> percentages;
    waitUntil([&] {
        if (isShown("downloadProgress"))
            percentages.insert(property("downloadProgress", "value").toInt());
        return percentages.contains(100);
    });
    EXPECT_GT(percentages.size(), 1);
    screenshot("launch-download");

    waitForModule();
    screenshot("launch-module");
    const QVariantMap record = launchRecord();
    EXPECT_EQ(record["passwd"].toString(), StandIn::PASSWORD);
    EXPECT_EQ(record["programVersion"], 29);
    EXPECT_EQ(record["templateId"], 2950);
    // The token handed to the module is the one used to fetch its record, and it must differ from
    // the token of the user's own session.
    EXPECT_EQ(Value(record["token"].toString()), standIn.calls("get_initial_training_data").last().args.at(0));
    EXPECT_NE(record["token"].toString(), MainModel::instance()->user()->token);
    // The record carries a password and a token, and neither may appear in the log or, as checked
    // next, on the module's screen.
    EXPECT_FALSE(logText().contains(record["token"].toString()) || logText().contains(StandIn::PASSWORD));
    EXPECT_FALSE(isShown("record.passwd") || isShown("record.token"));
    EXPECT_FALSE(isReachable("logoutButton"));

    // Asked for while the module is open, so no second record may be fetched.
    IMainController::instance()->loadTrainingApp({});
    tap("exitModuleButton");
    EXPECT_EQ(standIn.calls("get_initial_training_data").size(), 1) << "a request during a launch is ignored";

    // From here on the file has to come from the cache, even after a restart: not a single call
    // for the module may be recorded.
    standIn.clearCalls();
    train();
    restart();
    signIn("trainee");
    train();
    EXPECT_TRUE(standIn.calls(MODULE).isEmpty());
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
}

TEST_F(LaunchJourney, TheDemonstrationAsksForEditionAndLanguage)
{
    launch();
    // Set before the demonstration starts, because the record's server address is built from this
    // host name.
    MainModel::instance()->setNoltServer("test.example.org");
    tap("demoButton");
    screenshot("launch-editions");
    // Backing out, first at the editions and then at the languages, must end the command without
    // an error message and without a login.
    tap("cancelButton");
    EXPECT_EQ(runningCommands(), 0);
    EXPECT_FALSE(isShown("messageLabel"));
    tap("demoButton");
    tap("productTile0");
    tap("closeButton");
    EXPECT_TRUE(standIn.calls("get_login_info").isEmpty());
    EXPECT_EQ(runningCommands(), 0);
    EXPECT_FALSE(isShown("messageLabel"));
    EXPECT_TRUE(isReachable("loginButton"));

    tap("demoButton");
    tap("productTile2");
    tap(findAll("languageButton").first());
    waitForModule();
    EXPECT_EQ(text("record.userName"), "VNendemo");
    EXPECT_EQ(text("record.programVersion"), "31");
    EXPECT_EQ(text("record.noltServerUrl"), "https://test.example.org/Default.aspx");
    EXPECT_FALSE(logText().contains("VNendemo"));

    tap("exitModuleButton");
    EXPECT_TRUE(isReachable("loginButton"));
}

TEST_F(LaunchJourney, ABadDownloadRunsNothingAndTheNextAttemptSucceeds)
{
    // Qt's HTTP reply reports a body that was cut short twice, and warns of its own second report.
    allowWarning("QNetworkReplyImplPrivate::error: Internal problem");
    signIn("trainee");
    // The address ends in a slash and MODULE begins with one, so one of them is dropped.
    const QByteArray genuine = standIn.fetch(standIn.settings().mediaServerUrl.chopped(1) + MODULE).body;
    // The last fault is the complete genuine file with one byte added, so a download that succeeds
    // in full must still be rejected if its content differs.
    const StandIn::Script faults[] = {{.status = 404}, {.cutOff = true}, {.body = genuine + ' '}};
    for (const StandIn::Script &fault : faults) {
        standIn.script(MODULE, fault);
        tap("goToTrainingTile");
        expectFailure();
        standIn.clearScripts();
    }

    // The failure lasts for two calls and then gives way to the ordinary answer, which train()
    // needs at the end.
    standIn.script("get_initial_training_data", {.errorDetails = "No training", .times = 2});
    tap("goToTrainingTile");
    expectFailure();
    tap("okButton"); // The failed request has a message of its own.
    train();
}

TEST_F(LaunchJourney, ACancelledOrAbandonedDownloadLeavesNothing)
{
    signIn("trainee");
    beginSlowDownload();
    tap("cancelDownloadButton");
    // Declining the question keeps the download going, so it can be cancelled a second time.
    tap("noButton");
    tap("cancelDownloadButton");
    tap("yesButton");
    EXPECT_FALSE(isShown("messageLabel"));
    // After a cancel the directory itself must be gone, not just its files.
    EXPECT_FALSE(QFile::exists(FileUtil::resolvePath("trainingApp").value()));
    EXPECT_EQ(runningCommands(), 0);

    allowPendingRequests(0);
    // The slow answer has no limit on its calls, so it is removed before the next round scripts
    // its own pair.
    standIn.clearScripts();
    beginSlowDownload();
    IMainController::instance()->logout();
    // After the logout no request may stay open, so the abandoned download has to be ended and not
    // merely ignored.
    allowPendingRequests(0);
    settle();
    EXPECT_TRUE(cachedFiles().isEmpty());

    standIn.clearScripts();
    signIn("trainee");
    train();
}

TEST_F(LaunchJourney, AUserOfSeveralOrganisationsTrainsInTheOneTheySignedInTo)
{
    signIn("twoclinics");
    const double roleId = MainModel::instance()->user()->roleId;
    standIn.script("get_initial_training_data", {.value = Record{{"programType", "KX"}}});
    // Drops the calls made while signing in, so that both logins counted below belong to the
    // launch.
    standIn.clearCalls();

    IMainController::instance()->loadTrainingApp({});
    waitForModule();

    const QList<StandIn::Call> logins = standIn.calls("get_login_info");
    ASSERT_EQ(logins.size(), 2);
    // The last login must name the role chosen at sign-in, or the training would open in another
    // organisation.
    EXPECT_EQ(logins.last().args.at(3), Value(roleId));
}

TEST_F(LaunchJourney, AUserWithoutAnEditionTakesTheServers)
{
    signIn("coach");
    standIn.script("get_initial_training_data", {.value = Record{{"programType", "NZVO"}}});
    // The trainee is passed as a default-built object, so the edition has to come from the
    // scripted programType.
    IMainController::instance()->loadTrainingApp(
        {.trainee = std::make_shared<TraineeUserVO>(), .credentials = CredentialsVO("nzvo", StandIn::PASSWORD)});
    waitForModule();

    // The record does not repeat the server's NZVO: it names the program PELTAN with version 35,
    // while the product remembered is PRODUCT_NZVO.
    EXPECT_EQ(text("record.programType"), "PELTAN");
    EXPECT_EQ(text("record.programVersion"), "35");
    EXPECT_THAT(text("record.onlineUrl"), HasText("/crossdomain.xml"));
    EXPECT_EQ(MainModel::instance()->lastProductType().name, "PRODUCT_NZVO");
}

TEST_F(LaunchJourney, TheLaunchChoiceDialogStartsOnEnglish)
{
    signIn("coach");
    // Stays empty until the OK handler runs, which tells an unanswered dialog from one confirmed
    // with its defaults.
    std::optional<TrainingAppLaunchPopup::Result> choice;
    PopupFactory::instance()->showPopup(
        PopupTypes::TRAINING_APP_LAUNCH_POPUP,
        {.context = window(), .okHandler = [&](const auto &result) { choice = result; }});
    screenshot("launch-choice");
    tap("okButton");

    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->language.langCode, "en-US");
    EXPECT_EQ(choice->product, 29);
}
