#include "Roads.h"

#include "base/platform/Clock.h"
#include "base/storage/FileUtil.h"
#include "session/model/MainModel.h"
#include "session/net/HttpClient.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/PopupFactory.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

using namespace std::chrono_literals;

namespace {

/// A request that is never answered ends after this much time, on each of the two gateways.
constexpr int LONGEST_FAILOVER = 3;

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
    // A request that no server answers times out on one gateway and then on the other.
    for (int i = 0; i < 2 * LONGEST_FAILOVER && HttpClient::instance()->requestsInFlight() > 0; ++i) {
        // The answers on their way arrive first, with the clock standing still; a busy machine may be slow.
        m_lastCount.invalidate();
        for (const QDeadlineTimer deadline(3s); isWaitingForPeer() && !deadline.hasExpired();) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        if (HttpClient::instance()->requestsInFlight() > 0) {
            const qsizetype received = m_silent.isEmpty() ? 0 : standIn.calls(m_silent).size();
            clock().advance(HttpClient::TRANSFER_TIMEOUT);
            m_silentEnded = received;
            m_lastCount.invalidate();
        }
        settle();
    }
    // A download shows its progress until the file has been taken in, some frames after its end.
    for (int i = 0; i < 100 && isShown("downloadProgress"); ++i) {
        advance(100ms);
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
    m_silentEnded = 0;
    m_lastCount.invalidate();
}

bool RoadFixture::isWaitingForPeer() const
{
    const int inFlight = HttpClient::instance()->requestsInFlight();
    return inFlight > 0 && (m_silent.isEmpty() ? AppFixture::isWaitingForPeer() : inFlight > silentInFlight());
}

/// Those that the stand-in has received and that have not yet timed out. Asked for now and then only, since the app's
/// requests stand still while the stand-in is asked.
int RoadFixture::silentInFlight() const
{
    if (!m_lastCount.isValid() || m_lastCount.hasExpired(200)) {
        m_received = standIn.calls(m_silent).size();
        m_lastCount.start();
    }
    return int(m_received - m_silentEnded);
}

int RoadFixture::runningCommands()
{
    return MainModel::instance()->numCurExecutingCommands();
}

int RoadFixture::openDialogs()
{
    return PopupFactory::instance()->popupMapLength();
}
