/*
 * Reads the command line and the settings, builds the scope and the app on top of it, and runs the
 * event loop. A `SettingsError` on the way leads to `StartProblem` instead.
 */
#include "app/GuardedApplication.h"
#include "app/PavletMobile.h"
#include "app/StartProblem.h"
#include "base/consts/AppConsts.h"
#include "base/platform/AppSettings.h"
#include "base/platform/SystemClock.h"

#include <QCommandLineParser>

#include <optional>

int main(int argc, char **argv)
{
    std::optional<DisplayOpening> opening(std::in_place);
    GuardedApplication application(argc, argv);
    // Ends the holding back of messages, so that later ones appear at once.
    opening.reset();
    QCoreApplication::setApplicationName("Pavlet");
    QCoreApplication::setApplicationVersion(AppConsts::APP_VERSION);

    const QCommandLineOption settingsFile("settings", "The settings file.", "file", AppSettings::defaultPath());
    const QCommandLineOption dataDirectory("data-dir", "Keeps all that the app stores in this folder.", "folder");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({settingsFile, dataDirectory});
    // Ends the process itself for --help, --version or an unknown option.
    parser.process(application);

    try {
        const AppSettings settings = AppSettings::load(parser.value(settingsFile));
        const AppScope scope(settings, Platform::detect(settings.platform, parser.value(dataDirectory)),
                             std::make_unique<SystemClock>());
        PavletMobile app;
        return GuardedApplication::exec();
    } catch (const SettingsError &error) {
        // The scope and the app are already destroyed here, so `report` can build its own scope.
        return StartProblem::report(error);
    }
}
