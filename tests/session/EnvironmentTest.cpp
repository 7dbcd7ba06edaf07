/*
 * Checks how the client describes the machine it runs on: operating system, device, versions and,
 * through a page bridge, the browser. Device descriptions are fed in as plain values, while the
 * platform is changed by restarting the test scope. The browser tests install a bridge function
 * first and then ask the gateway, which works out the name and version from the page's answers.
 */
#include "base/reflections/Json.h"
#include "session/util/EnvironmentUtils.h"
#include "session/util/JavascriptGateway.h"
#include "support/ScopedTest.h"

#include <stdexcept>

using EnvironmentTest = ScopedTest;

TEST_F(EnvironmentTest, TheDevicesDescriptionsAreTakenApart)
{
    struct Case
    {
        DeviceCapabilities device;
        QStringList osVersionAndDevice;
    };
    // A trailing version number is split off, so "Mac OS 10.9.5" becomes "Mac OS" and "10.9.5",
    // whereas "Haiku R1" stays whole with an empty version. The Android row expects an empty
    // version despite the 7 in its description, and takes its device from the product model.
    const QList<Case> cases{
        {{.osDescription = "Windows 7"}, {"Windows", "7", "Desktop"}},
        {{.osDescription = "Mac OS 10.9.5"}, {"Mac OS", "10.9.5", "Desktop"}},
        {{.osDescription = "Haiku R1"}, {"Haiku R1", "", "Desktop"}},
        {{OperatingSystem::Ios, "IOS 10.3 iPad5,4", "10.3"}, {"IOS", "10.3", "iPad5,4"}},
        {{.system = OperatingSystem::Android, .osDescription = "AND 7", .productModel = "T1"}, {"AND", "", "T1"}},
    };
    for (const Case &test : cases) {
        const auto info = EnvironmentInfoVO::createFromCapabilities(test.device);
        EXPECT_EQ(QStringList({info.os, info.osVersion, info.device}), test.osVersionAndDevice);
    }
    // The leading word is dropped and the dots become commas.
    EXPECT_EQ(EnvironmentInfoVO::createFromCapabilities({.versionDescription = "Qt 6.4.2"}).playerVersion, "6,4,2");
}

TEST_F(EnvironmentTest, VersionsCompareByTheirNumbers)
{
    // "10.3" is the telling row: compared as text it would sort before "8.0.0", but 10 is greater
    // than 8. A version that does not start with a number counts as not less.
    for (const auto &[version, less] : {std::pair("7.1.2", true), {"8", false}, {"10.3", false}, {"x.1", false}})
        EXPECT_EQ(EnvironmentInfoVO{.osVersion = version}.isOSVersionLessThan("8.0.0"), less) << version;
}

TEST_F(EnvironmentTest, TheJsonHasAllTenKeysOnEveryPlatform)
{
    // Being a lambda, this builds the JSON afresh on each call, so the checks after the restart
    // see the new platform.
    const auto sent = [] { return *Json::parse(EnvironmentUtils::getDefaultEnvironmentInfo().toJson().toUtf8()); };
    EXPECT_EQ(sent().record().size(), 10);
    EXPECT_EQ(sent()["browser"], "UNDEFINED");
    EXPECT_EQ(sent()["browserVersion"], nullptr);
    EXPECT_EQ(sent()["airVersion"], "");
    EXPECT_TRUE(EnvironmentUtils::getDefaultEnvironmentInfo().toString().startsWith("App Version:4.6.3b241; "));

    restartScope({.platform = {.os = OperatingSystem::Android}});
    EXPECT_EQ(sent().record().size(), 10);
    EXPECT_EQ(sent()["os"], "AND");
    EXPECT_EQ(sent()["browser"], nullptr);
    EXPECT_EQ(sent()["airVersion"], qVersion());
}

TEST_F(EnvironmentTest, TheBrowserIsTheFirstThatThePageMatches)
{
    // The first row matches Chrome and also names Apple as vendor, so Chrome has to be tried
    // before Safari. Versions lose a zero fraction, as 63.0 gives "63", while 11.1 stays "11.1".
    const QList<std::pair<Record, QString>> cases{
        {{{"navigator.userAgent", "Gecko Chrome/70.0.3538.77"}, {"navigator.vendor", "Apple"}}, "Chrome 70"},
        {{{"navigator.userAgent", "Gecko Version/11.1"}, {"navigator.vendor", "Apple"}}, "Safari 11.1"},
        {{{"window.opera", Record()}, {"navigator.appVersion", "Version/12.5"}}, "Opera 12.5"},
        {{{"navigator.userAgent", "Mozilla/5.0 Gecko Firefox/63.0"}}, "Firefox 63"},
        {{{"navigator.userAgent", "Lynx"}}, "An unknown browser UNDEFINED"},
    };
    for (const auto &[page, expected] : cases) {
        restartScope();
        QStringList asked;
        JavascriptGateway *gateway = JavascriptGateway::instance();
        // `asked` is captured by reference and lives for one pass of the loop, so the bridge must
        // not be called after that pass.
        gateway->setPageBridge([&asked, values = page](const QString &expression) {
            asked << expression;
            return values[expression];
        });
        const QString browser = gateway->getBrowser();
        EXPECT_EQ(browser + ' ' + gateway->getBrowserVersion(), expected);
        // `removeDuplicates` returns how many entries it removed; zero means that no expression
        // was evaluated twice across both getters.
        EXPECT_EQ(asked.removeDuplicates(), 0);
    }
}

TEST_F(EnvironmentTest, APageThatFailsLeavesTheBrowserUndefined)
{
    // The return type must be spelled out, since a body that only throws would be deduced as
    // returning void.
    JavascriptGateway::instance()->setPageBridge([](const QString &) -> Value { throw std::runtime_error("Denied"); });
    EXPECT_EQ(JavascriptGateway::instance()->getBrowser(), "UNDEFINED");
    EXPECT_TRUE(JavascriptGateway::instance()->getBrowserVersion().isNull());
}
