#include <QGuiApplication>
#include <QLocale>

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
    return RUN_ALL_TESTS();
}
