#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QStyleHints>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char **argv)
{
    // What Qt, the graphics driver and the media back end keep for a user goes into folders of this program's own,
    // which go with it: a test run leaves nothing in the home folder. The programs that a test starts inherit them.
    const QTemporaryDir userFolders(QDir::tempPath() + "/pavlet-test-XXXXXX");
    // A desktop session's own stays, with its display server's socket in it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", userFolders.path().toUtf8()); // Made for its owner alone, as Qt asks.
    for (const char *name : {"cache", "config", "data", "state"}) {
        const QString folder = userFolders.filePath(name);
        QDir().mkpath(folder);
        qputenv(QByteArray("XDG_") + QByteArray(name).toUpper() + "_HOME", folder.toUtf8());
    }

    // Every machine gives the same results: no display unless one is asked for, one language, one time zone.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PAVLET_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("TZ", "Europe/Stockholm");
    qputenv("LC_ALL", "C.UTF-8");
    tzset();
    QLocale::setDefault(QLocale("en_US"));

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    // Qt Quick times a long press on the real clock, which a busy machine can let run out between press and release.
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(60'000);
    return RUN_ALL_TESTS();
}
