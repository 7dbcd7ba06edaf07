#include "Roads.h"

#include "base/consts/StyleConst.h"
#include "base/platform/Clock.h"
#include "base/storage/FileUtil.h"
#include "features/resources/vo/BaseResourceVO.h"
#include "features/video/view/VideoPopup.h"
#include "session/controller/NetworkController.h"
#include "session/model/MainModel.h"
#include "session/net/HttpClient.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/PopupFactory.h"

#include <QDir>

using namespace std::chrono_literals;

namespace {

/// A request that is never answered ends after this much time, on each of the two gateways.
constexpr int LONGEST_FAILOVER = 3;

/// The seconds that a check of the connection can wait between its probes, in all.
constexpr int LONGEST_CONNECTION_CHECK = 2 + 4 + 8;

/// The controls that close a dialog without going on, in the order in which they are tried.
const QStringList DISMISSALS{"okButton",    "noButton",       "cancelButton",
                             "closeButton", "closeIconGroup", "cancelDownloadButton"};

QString row(int position)
{
    return "gridRow" + QString::number(position);
}

bool openTrainingsList(RoadFixture &app)
{
    return app.step("trainingsViewTile") && app.isReachable(app.find(row(0), app.find("trainingList")));
}

bool openDetails(RoadFixture &app)
{
    if (!openTrainingsList(app) || !app.step(app.find(row(0), app.find("trainingList"))))
        return false;
    return app.step("selectedRow", QPointF(50, 20)) && app.isReachable("trainingExtendedView");
}

bool turnTo(RoadFixture &app, int page)
{
    QQuickItem *dot = app.find("paginationDots." + QString::number(page), app.find("trainingExtendedView"));
    return dot && app.step(dot);
}

/// Up to the wizard's last page, with a girl born two years ago.
bool describeNewTrainee(RoadFixture &app)
{
    const QString born = QString::number(Clock::instance()->now().date().year() - 2);
    if (!app.step("newIDButtonTile") || !app.step("productTile1") || !app.step("lengthButtonBar.1")
        || !app.step("frequencyButtonBar.1") || !app.step("crumb2") || !app.step("genderButtonBar.1")
        || !app.step("birthDateChooser") || !app.pickRow("yearList", born))
        return false;
    app.key(Qt::Key_Escape);
    app.rest();
    return app.step("mapBackButton") && app.isReachable("createIdButton");
}

bool createNewID(RoadFixture &app)
{
    return describeNewTrainee(app) && app.step("createIdButton") && app.isReachable("pdfButton");
}

/// The module is kept for the run and cached after its first download, so each walk begins with a fresh start on a
/// device that has none.
bool launchModule(RoadFixture &app)
{
    if (const std::optional<QString> cache = FileUtil::resolvePath("trainingApp"))
        QDir(*cache).removeRecursively();
    app.restart();
    if (!app.enter("trainee") || !app.step("goToTrainingTile"))
        return false;
    app.rest();
    return app.isReachable("exitModuleButton") && app.step("exitModuleButton") && app.isHome();
}

bool answerFirstQuestion(RoadFixture &app)
{
    if (!app.submit("questions") || !app.step("goToTrainingsButton") || !app.step("okButton"))
        return false;
    const QList<QQuickItem *> boxes = app.findAll("checkbox");
    return !boxes.isEmpty() && app.step(boxes.last()) && app.step("navigationButton");
}

/// Taps the first row of a grid of the reports, once the grid has its rows.
bool tapFirstRow(RoadFixture &app, const QString &grid)
{
    app.rest();
    return app.step(app.find(row(0), app.find(grid)));
}

bool openReports(RoadFixture &app)
{
    return app.step("reportsTile") && app.isReachable(app.find(row(0), app.find("accountsViewGrid")));
}

/// From the organisation through its first clinic and that clinic's first coach to the coach's trainings.
bool drillDownToTrainings(RoadFixture &app)
{
    return tapFirstRow(app, "accountsViewGrid") && tapFirstRow(app, "coachesViewGrid")
           && app.isReachable(app.find(row(0), app.find("accountsViewGrid")));
}

/// Saves the other gender than the one that the trainee has.
bool saveASetting(RoadFixture &app)
{
    QQuickItem *page = app.find("trainingSettingsPage");
    const QObject *view = page ? page->property("view").value<QObject *>() : nullptr;
    if (!view)
        return false;
    const int other = 1 - view->property("genderIndex").toInt();
    return app.step("genderButtonBar." + QString::number(other)) && app.step("saveGender");
}

/// The first tile of a kind in the library, whose resources are numbered from 201.
QQuickItem *libraryTile(RoadFixture &app, const QString &kind)
{
    for (QQuickItem *tile : app.findAll(kind)) {
        if (tile->property("resource").value<BaseResourceVO *>()->resourceId > 200)
            return tile;
    }
    return nullptr;
}

bool openLibrary(RoadFixture &app)
{
    return app.step("wendrelTile") && app.isReachable("trackPage") && app.step("nextButton")
           && app.isReachable("resourceCenterPage");
}

/// Ticks the first answer of each question that offers some, writes where it asks for text, and goes on to the
/// score.
bool answerQuiz(RoadFixture &app)
{
    for (int question = 0; question < 5 && !app.isShown("messageLabel"); ++question) {
        app.rest();
        if (app.isReachable("textArea")) {
            if (!app.fill("textArea", "Short sessions every day"))
                return false;
        } else if (const QList<QQuickItem *> boxes = app.findAll("checkbox"); !boxes.isEmpty()) {
            if (!app.step(boxes.first()))
                return false;
        }
        if (!app.step("navigationButton"))
            return false;
    }
    return app.isReachable("messageLabel") && app.step("okButton");
}

VideoPopup *videoPopup()
{
    for (BasePopup *open : PopupFactory::instance()->popups()->entries<BasePopup>()) {
        if (auto *video = qobject_cast<VideoPopup *>(open))
            return video;
    }
    return nullptr;
}

/// Opens the first video of the guided track, and closes it once it plays, says why it cannot, or takes too long.
bool watchVideo(RoadFixture &app)
{
    // A machine without a sound server says so, and on a virtual display stepped frames fall behind the video.
    app.allowWarning("PulseAudioService: pa_context_connect() failed");
    app.allowWarning("A lot of buffers are being dropped");
    // The reply that fetches the video reports a server's error answer twice, and Qt warns of its own second report.
    app.allowWarning("QNetworkReplyImplPrivate::error: Internal problem");
    if (!app.step("wendrelTile") || !app.step("resource101"))
        return false;
    const auto playing = [] { return videoPopup() && videoPopup()->videoPlayer()->position() > 0.5; };
    const auto failed = [] { return videoPopup() && !videoPopup()->problem().isEmpty(); };
    const bool played = app.waitFor([&] { return playing() || failed() || !videoPopup(); }) && playing();
    return app.step("closeButton") && !videoPopup() && played;
}

} // namespace

const QList<Road> &mainRoads()
{
    using enum Road::Start;
    static const QList<Road> roads{
        {"Start",
         "coach",
         AtTheForm,
         [](RoadFixture &app) { return app.restart(), app.isAtTheForm(); },
         {"/clientsettings.json", "/alertbeforelogin.json"}},
        {"CoachSignsIn",
         "coach",
         AtTheForm,
         [](RoadFixture &app) { return app.enter("coach"); },
         {"get_login_info", "get_languages", "get_string_array", "get_products", "get_user_settings",
          "get_feed_messages"}},
        {"TraineeSignsIn",
         "trainee",
         AtTheForm,
         [](RoadFixture &app) { return app.enter("trainee"); },
         {"get_login_info", "get_user_settings", "get_feed_messages"}},
        {"OrganisationIsChosen",
         "twoclinics",
         AtTheForm,
         [](RoadFixture &app) { return app.enter("twoclinics"); },
         {"get_login_info"}},
        {"Feed",
         "coach",
         AtHome,
         [](RoadFixture &app) {
             // The token is renewed after five quiet minutes, and the feed is asked again after ten.
             for (auto waited = 0s; waited < 10min; waited += 5s) {
                 app.advance(5s);
                 app.rest();
             }
             return app.step("feedRow0", QPointF(20, 60));
         },
         {"renew_token", "get_feed_messages", "set_feed_message_status"}},
        {"TrainingsList", "coach", AtHome, openTrainingsList, {"get_trainings"}},
        {"DetailsStatistics",
         "coach",
         AtHome,
         openDetails,
         {"get_calendar_data", "get_zrt_data", "get_index_graph_data", "get_data_for_time_graph",
          "get_view_training_layout_training_data"}},
        {"DetailsExerciseGraphs",
         "coach",
         AtHome,
         [](RoadFixture &app) { return openDetails(app) && turnTo(app, 1); },
         {"get_games_graph_data"}},
        {"DetailsSessionDay",
         "coach",
         AtHome,
         [](RoadFixture &app) { return openDetails(app) && turnTo(app, 2); },
         {"get_block_graph_data"}},
        {"Settings",
         "coach",
         AtHome,
         [](RoadFixture &app) {
             // A name that is saved already cannot be saved again.
             static int edits = 0;
             const QString edit = QString::number(++edits);
             return app.step("mySettingsTile") && app.fill("userNameTextInput", "Ann Berg " + edit)
                    && app.step("saveNameButton") && app.fill("emailTextInput", "ann" + edit + "@example.org")
                    && app.step("saveEmailButton");
         },
         {"set_role_name", "set_role_email"}},
        {"NewTrainingID", "coach", AtHome, createNewID, {"get_products", "start_new_training"}},
        {"Email",
         "coach",
         AtHome,
         [](RoadFixture &app) { return createNewID(app) && app.step("pdfButton") && app.step("sendButton"); },
         {"get_user_details_pdf"}},
        {"Support",
         "coach",
         AtHome,
         [](RoadFixture &app) {
             return app.step("contactButton") && app.pick("OSComboBox", "iOS")
                    && app.pick("productComboBox", "Aldova KX")
                    && app.pick("frequencyComboBox", app.localized("SupportSometimes"))
                    && app.fill("messageText", "The graph is empty.") && app.step("sendMessageButton");
         },
         {"send_contact_form"}},
        {"Reports",
         "coach",
         AtHome,
         [](RoadFixture &app) { return openReports(app) && app.step("periodBar.1") && drillDownToTrainings(app); },
         {"get_trends_list"},
         // A coach of the same organisation sees the first coach's name in its reports.
         "svensk"},
        {"ReportsTrendDetails",
         "coach",
         AtHome,
         [](RoadFixture &app) {
             return openReports(app) && drillDownToTrainings(app) && tapFirstRow(app, "accountsViewGrid")
                    && app.isReachable("viewDetailsButton");
         },
         {"get_trends_detail"},
         "svensk"},
        {"DetailsProgressReport",
         "coach",
         AtHome,
         [](RoadFixture &app) { return openDetails(app) && turnTo(app, 3) && app.isReachable("sendPDFButton"); },
         {"get_questionnaire_answers"}},
        {"DetailsTrainingSettings",
         "coach",
         AtHome,
         [](RoadFixture &app) { return openDetails(app) && turnTo(app, 4) && saveASetting(app); },
         {"get_training_status", "change_training_credentials"}},
        {"DetailsTrainingPlan",
         "coach",
         AtHome,
         [](RoadFixture &app) {
             return openDetails(app) && turnTo(app, 5) && app.step("showDetailedCheckBox")
                    && app.isReachable("downloadPDFButton");
         },
         {"get_training_plan_data"}},
        {"OwnTraining",
         "trainee",
         AtHome,
         [](RoadFixture &app) {
             return app.step("myTrainingTile") && app.isReachable("trainingExtendedView") && turnTo(app, 3)
                    && app.isReachable("showDetailedCheckBox");
         },
         {"get_training_plan_data"}},
        {"ResourceModule",
         "trainee",
         AtHome,
         [](RoadFixture &app) {
             if (!openLibrary(app) || !app.step(libraryTile(app, "ModuleItemRenderer")))
                 return false;
             return app.waitFor([&] { return app.isShown("spanGameStart") || app.isShown("moduleUnavailable"); })
                    && app.isShown("spanGameStart") && app.step("closeIconGroup");
         },
         {"/wendrel/init/", "/wendrel/swfstart/", "/resources/modules/span-game.qml", "/wendrel/resourcedone/"}},
        {"ResourceQuiz",
         "student",
         AtHome,
         [](RoadFixture &app) {
             return openLibrary(app) && app.step(libraryTile(app, "QuizItemRenderer")) && answerQuiz(app);
         },
         {"/wendrel/questionnairestart/", "/wendrel/questionanswer/", "/wendrel/resourcedone/"}},
        {"Video", "trainee", AtHome, watchVideo, {"/wendrel/videostart/", "/resources/videos/focus.mp4"}},
        {"ModuleLaunch",
         "trainee",
         AtTheForm,
         launchModule,
         {"get_questionnaire", "get_initial_training_data", "/tablet/android/v4_6_3/training.rcc"}},
        {"Questionnaire",
         "questions",
         AtTheForm,
         answerFirstQuestion,
         {"get_questionnaire_answers", "get_questionnaire", "set_aldova_questionnaire_answer"}},
    };
    return roads;
}

void RoadFixture::rest()
{
    settle();
    for (int pauses = 0; pauses < LONGEST_CONNECTION_CHECK; ++pauses) {
        settleRequests();
        if (!NetworkController::instance()->isConnectionCurrentlyChecked())
            break;
        // A check of the connection waits between its probes.
        advance(1s);
        settle();
    }
    // A download shows its progress until the file has been taken in, some frames after its end.
    for (int i = 0; i < 100 && isShown("downloadProgress"); ++i) {
        advance(100ms);
        settle();
    }
}

void RoadFixture::settleRequests()
{
    // A request that no server answers times out on one gateway and then on the other.
    for (int i = 0; i < 2 * LONGEST_FAILOVER && HttpClient::instance()->requestsInFlight() > 0; ++i) {
        // The answers on their way arrive first. Only then may the clock jump, and end those that nobody answers.
        m_lastCount.invalidate();
        waitForPeer();
        if (HttpClient::instance()->requestsInFlight() > 0)
            clock().advance(HttpClient::TRANSFER_TIMEOUT);
        settle();
    }
}

void RoadFixture::reconnect()
{
    for (int i = 0; i < 4 && !MainModel::instance()->isNetworkConnectionAvailable(); ++i) {
        advance(10s);
        rest();
    }
}

bool RoadFixture::step(const Target &control, std::optional<QPointF> point)
{
    rest();
    if (!isReachable(control, point)) {
        missed = control.item ? control.item->objectName() : control.name;
        return false;
    }
    tap(control, point);
    return true;
}

bool RoadFixture::fill(const Target &field, const QString &text)
{
    rest();
    if (!isReachable(field)) {
        missed = field.item ? field.item->objectName() : field.name;
        return false;
    }
    type(field, text);
    return true;
}

bool RoadFixture::pick(const QString &combo, const QString &label)
{
    if (!step(combo))
        return false;
    return pickRow("comboList", label);
}

bool RoadFixture::pickRow(const QString &list, const QString &label)
{
    QQuickItem *rows = find(list);
    const auto position = rows ? property(rows, "labels").toStringList().indexOf(label) : -1;
    if (position < 0 || !step(find("spinnerRow" + QString::number(position), rows)))
        return false;
    advance(1s);
    rest();
    return true;
}

bool RoadFixture::submit(const QString &account, const QString &password)
{
    if (!fill("userNameField", account) || !fill("passwordField", password) || !step("loginButton"))
        return false;
    rest();
    if (isReachable("organizationButton"))
        step(findAll("organizationButton").first());
    if (isReachable("noButton") && text("messageLabel") == localized("RememberPasswordLogin"))
        step("noButton");
    return true;
}

bool RoadFixture::enter(const QString &account, const QString &password)
{
    if (!submit(account, password))
        return false;
    if (isReachable("viewDataButton"))
        step("viewDataButton");
    rest();
    return isHome();
}

bool RoadFixture::isHome() const
{
    return currentView() == AppViews::HOME_VIEW && isReachable("logoutButton");
}

bool RoadFixture::walk(const Road &road)
{
    missed.clear();
    if (road.start == Road::AtHome && !MainModel::instance()->user())
        signIn(road.account);
    const bool walked = road.walk(*this);
    rest();
    return walked;
}

bool RoadFixture::dismissAll()
{
    rest();
    // A trainee who got as far as the module trains, and comes back.
    if (isReachable("exitModuleButton"))
        step("exitModuleButton");
    for (int dialogs = openDialogs(); dialogs > 0; dialogs = openDialogs()) {
        const auto dismissal =
            std::ranges::find_if(DISMISSALS, [this](const QString &name) { return isReachable(name); });
        if (dismissal == DISMISSALS.end())
            return false;
        tap(*dismissal);
        rest();
        if (openDialogs() >= dialogs)
            return false;
    }
    return true;
}

QStringList RoadFixture::leftovers() const
{
    QStringList left;
    if (UIController::instance()->isInputBlocked())
        left << "the input blocker";
    if (const int running = runningCommands())
        left << QString::number(running) + " running commands";
    if (const int dialogs = openDialogs())
        left << QString::number(dialogs) + " dialogs";
    return left;
}

bool RoadFixture::leave()
{
    if (!MainModel::instance()->user())
        return isAtTheForm();
    if (isReachable("exitModuleButton"))
        step("exitModuleButton");
    // The help lies over the screen until it is asked away.
    if (isShown("helpOverlay"))
        step("helpButton");
    // A trainee's own training lies over the home screen until it is pushed aside.
    QQuickItem *handle = find("swipeButton");
    if (currentView() == AppViews::HOME_VIEW && handle && !isReachable("logoutButton") && isReachable(handle)) {
        drag(handle, {StyleConst::APP_WIDTH() - 1 - bounds(handle).center().x(), 0});
        rest();
    }
    if (!isReachable("logoutButton"))
        step("homeButton");
    return step("logoutButton") && isAtTheForm();
}

bool RoadFixture::isAtTheForm() const
{
    return !MainModel::instance()->user() && isReachable("loginButton");
}

void RoadFixture::silence(const QString &target)
{
    if (!target.isEmpty())
        standIn.script(target, {.silence = true});
    m_silent = target;
    m_silentSeen.clear();
    m_lastCount.invalidate();
}

bool RoadFixture::isWaitingForPeer() const
{
    if (m_silent.isEmpty())
        return AppFixture::isWaitingForPeer();
    // Counting the silent requests may let the app handle its events, so what is in flight is asked after.
    const int silent = silentInFlight();
    const int inFlight = HttpClient::instance()->requestsInFlight();
    return inFlight > 0 && inFlight > silent;
}

/// Those that the stand-in has received and that have not yet timed out. The stand-in is asked now and then only, since
/// the app's requests stand still while it is asked.
///
/// The app gives up a silent request a time-out after it last heard of the request's progress, whichever of the
/// fixture's steps moves the clock there. The clock stands still from the sending until the stand-in has said that it
/// received the request. By then the app's network thread has queued the word that the request has gone out, which
/// starts the time-out afresh once the app handles it; so the app handles its events before the request is dated, and
/// the clock does not move in between.
int RoadFixture::silentInFlight() const
{
    if (!m_lastCount.isValid() || m_lastCount.hasExpired(200)) {
        if (const qsizetype received = standIn.calls(m_silent).size(); m_silentSeen.size() < received) {
            QCoreApplication::processEvents();
            m_silentSeen.resize(received, clock().elapsed());
        }
        m_lastCount.start();
    }
    const Clock::Duration now = clock().elapsed();
    return int(std::ranges::count_if(
        m_silentSeen, [now](Clock::Duration seen) { return now < seen + HttpClient::TRANSFER_TIMEOUT; }));
}

int RoadFixture::runningCommands()
{
    return MainModel::instance()->numCurExecutingCommands();
}

int RoadFixture::openDialogs()
{
    return PopupFactory::instance()->popupMapLength();
}
