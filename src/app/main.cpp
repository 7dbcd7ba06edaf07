#include "app/GuardedApplication.h"
#include "app/PavletMobile.h"
#include "base/consts/AppConsts.h"
#include "base/platform/AppSettings.h"
#include "base/platform/SystemClock.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr int EXIT_BAD_SETTINGS = 2;

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    QCoreApplication::setApplicationName("Pavlet");
    QCoreApplication::setApplicationVersion(AppConsts::APP_VERSION);

    const QCommandLineOption settingsFile("settings", "The settings file.", "file", AppSettings::defaultPath());
    const QCommandLineOption dataDirectory("data-dir", "Keeps all that the app stores in this folder.", "folder");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({settingsFile, dataDirectory});
    parser.process(application);

    try {
        const AppSettings settings = AppSettings::load(parser.value(settingsFile));
        const AppScope scope(settings, Platform::detect(settings.platform, parser.value(dataDirectory)),
                             std::make_unique<SystemClock>());
        PavletMobile app;
        return GuardedApplication::exec();
    } catch (const SettingsError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_BAD_SETTINGS;
    }
}
