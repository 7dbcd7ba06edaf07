// The app as its own main starts it, in real time and with the render loop that the platform chooses, taken through
// trainings as a finger would: signed in as coach, it opens the first trainings of the list in turn, each by Home,
// Trainings and its row, then its full panel and two of its pages. After each pass through them it prints
// "pass N KB", the resident memory as the system sees it, and at the end "done".
// It needs a display of its own, whose input xdotool gives.

#include "app/GuardedApplication.h"
#include "app/PavletMobile.h"
#include "base/consts/AppConsts.h"
#include "base/platform/AppSettings.h"
#include "base/platform/SystemClock.h"

#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

/// Between a tap and the next look for a control, for the screen or the panel to arrive.
constexpr int REST_MS = 600;
constexpr int LOOK_MS = 50;
constexpr int GIVE_UP_MS = 60'000;
constexpr int MAX_TYPINGS = 10;

QQuickItem *visibleItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name && item->isEnabled())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
        if (QQuickItem *found = visibleItem(children.at(i), name))
            return found;
    }
    return nullptr;
}

/// As the system sees it, with nothing handed back first: what the heap keeps of freed pictures and textures is memory
/// that the app holds on a device too, and a heap that keeps growing with each training opened fails the figure.
qint64 residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

/// Steps that each wait for their control, tap it and rest; the text of a step is typed after its tap.
class Finger : public QObject
{
public:
    explicit Finger(QQuickWindow *window)
        : m_window(window)
    {
        connect(&m_timer, &QTimer::timeout, this, &Finger::next);
        m_timer.setSingleShot(true);
    }

    void tap(const QString &name, const QString &text = {}) { m_steps.append({name, text, {}}); }
    void then(std::function<void()> action) { m_steps.append({{}, {}, std::move(action)}); }
    /// Later calls change nothing.
    void start()
    {
        if (!std::exchange(m_started, true))
            m_timer.start(REST_MS);
    }

private:
    struct Step
    {
        QString name;
        QString text;
        std::function<void()> action;
    };

    void next()
    {
        if (m_steps.isEmpty())
            return;
        const Step step = m_steps.first();
        if (step.action) {
            m_steps.removeFirst();
            step.action();
            m_timer.start(0);
            return;
        }
        // A finger waits for the app to settle: while a spinner turns or the input is blocked, a list may be about
        // to make its rows anew, and a tap would land on one that goes.
        QQuickItem *root = m_window->contentItem();
        const bool busy = visibleItem(root, "spinner") || visibleItem(root, "inputBlocker");
        QQuickItem *item = busy ? nullptr : visibleItem(root, step.name);
        if (!item) {
            m_waited += LOOK_MS;
            if (m_waited > GIVE_UP_MS) {
                std::fprintf(stderr, "No control named %s showed\n", qPrintable(step.name));
                QCoreApplication::exit(1);
                return;
            }
            m_timer.start(LOOK_MS);
            return;
        }
        m_waited = 0;
        // A field is done once it holds its text: keys typed before the window has the keyboard go nowhere, so until
        // then the field is tapped and typed into again.
        if (!step.text.isEmpty() && item->property("text").toString() == step.text) {
            m_typings = 0;
            m_steps.removeFirst();
            m_timer.start(0);
            return;
        }
        if (step.text.isEmpty()) {
            m_steps.removeFirst();
        } else if (++m_typings > MAX_TYPINGS) {
            std::fprintf(stderr, "The field %s took no text\n", qPrintable(step.name));
            QCoreApplication::exit(1);
            return;
        }
        // Through the display server, as a mouse's and a keyboard's input comes.
        const QPoint point =
            m_window->mapToGlobal(item->mapToScene(QPointF(item->width(), item->height()) / 2)).toPoint();
        QStringList input{"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()), "click", "1"};
        if (!step.text.isEmpty())
            input += QStringList{"key", "ctrl+a", "BackSpace", "type", step.text};
        m_input.start("xdotool", input);
        if (!m_input.waitForFinished() || m_input.exitCode() != 0) {
            std::fprintf(stderr, "xdotool failed: %s\n", m_input.readAllStandardError().constData());
            QCoreApplication::exit(1);
            return;
        }
        m_timer.start(REST_MS);
    }

    QQuickWindow *m_window;
    QTimer m_timer;
    QProcess m_input;
    QList<Step> m_steps;
    int m_waited = 0;
    int m_typings = 0;
    bool m_started = false;
};

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    QCoreApplication::setApplicationName("Pavlet");
    QCoreApplication::setApplicationVersion(AppConsts::APP_VERSION);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 6) {
        std::fprintf(stderr, "Usage: pavlet-bench-trainings SETTINGS DATA_FOLDER PASSWORD TRAININGS PASSES\n");
        return 1;
    }
    const int trainings = arguments.at(4).toInt();
    const int passes = arguments.at(5).toInt();

    const AppSettings settings = AppSettings::load(arguments.at(1));
    const AppScope scope(settings, Platform::detect(settings.platform, arguments.at(2)),
                         std::make_unique<SystemClock>());
    PavletMobile app;
    Finger finger(app.window());
    finger.tap("userNameField", "coach");
    finger.tap("passwordField", arguments.at(3));
    finger.tap("loginButton");
    finger.tap("noButton"); // Declines to have the password remembered.
    for (int pass = 1; pass <= passes; ++pass) {
        for (int row = 0; row < trainings; ++row) {
            finger.tap("homeButton");
            finger.tap("trainingsViewTile");
            finger.tap("gridRow" + QString::number(row));
            finger.tap("swipeButton");
            finger.tap("paginationDots.1");
            finger.tap("paginationDots.2");
        }
        finger.then([pass] {
            std::printf("pass %d %lld\n", pass, residentKb());
            std::fflush(stdout);
        });
    }
    finger.then([] {
        std::printf("done\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    // Until start-up has run, the splash covers the login screen.
    QObject::connect(app.window(), &QQuickWindow::frameSwapped, &app, [&app, &finger] {
        if (app.property("hasStarted").toBool())
            finger.start();
    });
    return GuardedApplication::exec();
}
