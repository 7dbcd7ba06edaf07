// The app, started as its own main starts it. It prints "frame" when the first frame of the login screen is out, and
// quits; or, with --fill, it prints "strings" once it has stored the string table that every later start reads, and
// quits.

#include "app/GuardedApplication.h"
#include "app/PavletMobile.h"
#include "base/consts/AppConsts.h"
#include "base/platform/AppSettings.h"
#include "base/platform/SystemClock.h"
#include "session/model/MainModel.h"

#include <QQuickItem>

#include <algorithm>

#include <cstdio>

namespace {

/// The login screen shows once its button does.
bool showsLoginButton(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == QLatin1StringView("loginButton"))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::ranges::any_of(children, showsLoginButton);
}

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication application(argc, argv);
    QCoreApplication::setApplicationName("Pavlet");
    QCoreApplication::setApplicationVersion(AppConsts::APP_VERSION);
    const QStringList arguments = QCoreApplication::arguments();
    const bool fill = arguments.size() == 4 && arguments.at(3) == QLatin1StringView("--fill");
    if (arguments.size() != 3 && !fill) {
        std::fprintf(stderr, "Usage: pavlet-bench-start SETTINGS DATA_FOLDER [--fill]\n");
        return 1;
    }

    const AppSettings settings = AppSettings::load(arguments.at(1));
    const AppScope scope(settings, Platform::detect(settings.platform, arguments.at(2)),
                         std::make_unique<SystemClock>());
    PavletMobile app;
    if (fill) {
        // The table is stored as it is set.
        QObject::connect(MainModel::instance(), &MainModel::stringResourcesChange, &app, [] {
            std::printf("strings\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        return GuardedApplication::exec();
    }
    QObject::connect(app.window(), &QQuickWindow::frameSwapped, &app, [&app] {
        // Until start-up has run, the splash covers the window.
        if (!app.property("hasStarted").toBool() || !showsLoginButton(app.window()->contentItem()))
            return;
        std::printf("frame\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return GuardedApplication::exec();
}
