#include <QGuiApplication>
#include <QLocale>
#include <QStyleHints>

#include <gmock/gmock.h>

#include <ctime>

int main(int argc, char **argv)
{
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
