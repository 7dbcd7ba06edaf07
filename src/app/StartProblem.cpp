/*
 * Tells the user why the app cannot start, in one line on standard error and, where a display can
 * show it, in a window. A `SettingsError` goes through `report`, which turns it into a
 * `StartProblem` whose texts the QML window reads. A display that cannot be opened is caught
 * earlier: `DisplayOpening` installs a message handler that gathers Qt's messages in a list and
 * ends the process itself on the fatal one. That list and the former handler belong to the whole
 * file, so only one `DisplayOpening` may live at a time.
 */
#include "app/StartProblem.h"

#include "base/platform/AppSettings.h"
#include "base/platform/SystemClock.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>
#include <cstdlib>

namespace {

/// Platforms whose windows nobody sees.
const QStringList UNSEEN_PLATFORMS{"offscreen", "minimal"};

/// What Qt said while it opened the display, kept until it has either opened one or given up.
struct HeldMessage
{
    QtMsgType type;
    // A copy, since the pointer in the message's context need not outlive the call of the handler.
    QByteArray category;
    QString text;
};

QList<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;

void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.category, message});
        return;
    }
    // Qt's own message advises reinstalling, which never helps where the display is the cause.
    if (!message.contains("platform plugin")) {
        // Other fatal messages keep their usual course: Qt ends the process once the handler
        // returns.
        handlerBefore(type, context, message);
        return;
    }
    QStringList reasons;
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        // Said of each platform that was tried; the reason comes in a message of its own.
        if (!held.text.startsWith("Could not load the Qt platform plugin"))
            reasons.append(held.text.trimmed());
    }
    std::fprintf(stderr, "%s\n", qPrintable(DisplayOpening::line(reasons)));
    // `_Exit` runs no destructors or exit handlers, which suits an application that is still being
    // constructed, but it need not flush the streams either.
    std::fflush(stderr);
    std::_Exit(StartProblem::EXIT_CODE);
}

} // namespace

StartProblem::StartProblem(const SettingsError &error, QString documentation)
    : m_line(error.what())
    , m_summary("Its settings file " + error.problem() + ".")
    , m_file(error.path())
    , m_key(error.key())
    , m_documentation(std::move(documentation))
{
}

QString StartProblem::installedDocumentation()
{
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral(DOCUMENTATION_FROM_PROGRAM) + "/settings.md");
    return QFile::exists(path) ? QDir::cleanPath(path) : QString();
}

QString StartProblem::line() const
{
    return m_line + "; see " + (m_documentation.isEmpty() ? "docs/settings.md in Pavlet's sources" : m_documentation);
}

QString StartProblem::whereRead() const
{
    // A key at fault means that the file itself was found.
    if (!m_key.isEmpty())
        return {};
    return "Pavlet reads " + AppSettings::defaultPath() + ", or the file that it is given with --settings.";
}

QString StartProblem::help() const
{
    if (m_documentation.isEmpty())
        return "Each key is explained in docs/settings.md in Pavlet's sources.";
    return "Each key is explained in " + m_documentation
           + ", and settings.example.json in the same folder is a starting point.";
}

int StartProblem::report(const SettingsError &error)
{
    const StartProblem problem(error, installedDocumentation());
    std::fprintf(stderr, "%s\n", qPrintable(problem.line()));
    // Nobody could close an unseen window, so `exec` would never return.
    if (UNSEEN_PLATFORMS.contains(QGuiApplication::platformName()))
        return EXIT_CODE;

    // The window is drawn with the app's theme, whose objects live in a scope.
    const AppScope scope({}, Platform::detect({}), std::make_unique<SystemClock>());
    // Made after the scope, so that it and the window are destroyed while the theme's objects
    // still exist.
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    QQmlComponent component(&engine, QUrl("qrc:/qt/qml/Pavlet/App/StartProblemWindow.qml"));
    const std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{"problem", QVariant::fromValue(&problem)}}));
    if (!window) {
        qWarning("%s", qPrintable(component.errorString()));
        return EXIT_CODE;
    }
    // Returns once the window is closed; the start has failed all the same, so its result is not
    // used.
    QGuiApplication::exec();
    return EXIT_CODE;
}

DisplayOpening::DisplayOpening()
{
    handlerBefore = qInstallMessageHandler(holdWhileOpening);
}

DisplayOpening::~DisplayOpening()
{
    // Restored first, or the messages passed on below would be held again.
    qInstallMessageHandler(handlerBefore);
    for (const HeldMessage &held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.isEmpty() ? nullptr : held.category.data());
        handlerBefore(held.type, context, held.text);
    }
}

QString DisplayOpening::line(const QStringList &reasons)
{
    QStringList chosen;
    for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        // A variable that is set but empty counts as set and is shown as `DISPLAY is ""`.
        if (qEnvironmentVariableIsSet(variable))
            chosen.append(QString("%1 is \"%2\"").arg(variable, qEnvironmentVariable(variable)));
    }
    const QString which = chosen.isEmpty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : chosen.join(", ");
    QString line = "Pavlet cannot open a display to show its window (" + which + ")";
    if (!reasons.isEmpty())
        line += ": " + reasons.join("; ");
    return line;
}
