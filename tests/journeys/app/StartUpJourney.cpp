/*
 * Starts the application with different leftovers of an earlier run and on different screens, and
 * checks the state it settles in. What start-up is to find, such as a cached module, a language or
 * a device, has to be in place before the launch or restart. Further tests cover the renewal of
 * the token, rendering while idle and the scaling of the root item. One test reads the source
 * headers and compares the names declared there with the registries, so that a name present on one
 * side only is reported.
 */
#include "support/AppFixture.h"

#include "app/GuardedApplication.h"
#include "app/MainController.h"
#include "base/consts/AppConsts.h"
#include "base/storage/FileUtil.h"
#include "base/storage/StorageManager.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "session/model/ProductType.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/UIUtil.h"
#include "ui/navigation/ViewRegistry.h"
#include "ui/popup/PopupFactory.h"
#include "ui/theme/ColorStyles.h"
#include "ui/theme/Theme.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class StartUpJourney : public AppFixture
{
protected:
    static QString cachedModule() { return *FileUtil::resolvePath(AppConsts::TRAINING_APP_LOCAL_PATH + "/module"); }
    // `replaceFile()` reports an error, so false means that the file was written.
    static void cacheModule() { ASSERT_FALSE(FileUtil::replaceFile(cachedModule(), "old")); }
};

TEST_F(StartUpJourney, FirstStartFallsBackOnDefaultsAndDropsAnOldModule)
{
    cacheModule();
    // Connected before the launch, as the signal comes during start-up and would otherwise be
    // missed.
    const QSignalSpy startedUp(AppEvents::instance(), &AppEvents::startedUp);
    launch();

    EXPECT_EQ(currentView(), AppViews::LOGIN_VIEW);
    EXPECT_FALSE(isShown("navigationPanel"));
    EXPECT_EQ(startedUp.count(), 1);
    EXPECT_EQ(localized("TryAgain"), "Try again");
    EXPECT_EQ(StorageManager::instance()->getLanguage(), "en-US");
    EXPECT_EQ(MainModel::instance()->lastProductType(), ProductType::OTHER);
    EXPECT_FALSE(QFile::exists(cachedModule()));
}

TEST_F(StartUpJourney, NextStartRestoresTheLastRunWithoutAskingForStrings)
{
    const ColorStyleVO scheme = changedScheme(ColorStyles::GREEN_STYLE);
    signIn("svensk");
    StorageManager::instance()->saveUserCreds({"svensk", StandIn::PASSWORD});
    // `emplace()` starts from fresh settings, and they are changed only on the user in memory. The
    // scheme found after the restart shows that the application itself carried them over.
    MainModel::instance()->user()->userSettings.emplace().colorSchemeId = scheme.id;
    cacheModule();
    // Drops the calls made for the first sign-in, so that any request for strings in the list
    // comes from the restart. The Swedish text must then come from what was kept locally.
    standIn.clearCalls();

    restart();

    EXPECT_TRUE(standIn.calls("get_string_array").isEmpty());
    EXPECT_EQ(localized("TryAgain"), QStringLiteral("Försök igen"));
    EXPECT_EQ(MainModel::instance()->credentials().userName, "svensk");
    EXPECT_EQ(MainModel::instance()->lastProductType(), ProductType::ADMIN_PANEL);
    EXPECT_EQ(Theme::schemeName(), QString(scheme.name));
    EXPECT_TRUE(QFile::exists(cachedModule()));
}

TEST_F(StartUpJourney, AnUnreadableStringTableIsLoadedAgainInTheLastLanguage)
{
    // The language is stored apart from the string table, so it is still known when the table
    // cannot be read. That is why "Home" comes back as "Hem" and not in the default language.
    StorageManager::instance()->setLanguage("sv-SE");
    ASSERT_FALSE(FileUtil::replaceFile(FileUtil::storagePath(AppConsts::LAST_LANG_FILE), "\x09\xff"));
    launch();
    EXPECT_EQ(localized("Home"), "Hem");
}

TEST_F(StartUpJourney, GoingToTheBackgroundAndBackRenewsTheTokenOnceEach)
{
    signIn("coach");
    standIn.clearCalls();
    // Three states make two renewals: inactive and suspended together are one way into the
    // background, and active is the way back. Settling after each state keeps the requests apart.
    for (const auto state : {Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive}) {
        MainController::instance()->onApplicationStateChanged(state);
        settle();
    }
    EXPECT_EQ(standIn.calls("renew_token").size(), 2);
}

TEST_F(StartUpJourney, AnIdleAppRendersNoFrames)
{
    signIn("coach");
    // The home screen makes skins ahead for the first training that the coach opens, and is idle once they are made.
    waitUntil([this] { return !isMakingSkins(); }, "nothing is left to make");
    settle();
    // Waits in real time, so that frames already under way are drawn before the count begins.
    QTest::qWait(100);
    // The window emits this signal before each frame it synchronizes, so the count is the number
    // of frames.
    const QSignalSpy rendered(window(), &QQuickWindow::beforeSynchronizing);
    for (int i = 0; i < 10; ++i) {
        // Ten seconds pass on the application's clock, which would set off timers that cause
        // drawing; the short real wait gives the window time to draw a frame if one was asked for.
        clock().advance(1s);
        QTest::qWait(20);
    }
    EXPECT_EQ(rendered.count(), 0);
}

TEST_F(StartUpJourney, ASmallScreenIsFilledExactly)
{
    useDevice({.screenWidth = 1920, .screenHeight = 1200, .density = 323});
    signIn("coach");

    const QQuickItem *root = UIUtil::getSystemManager();
    EXPECT_EQ(root->size(), QSizeF(1024, 768));
    // The two directions scale separately: 1920 / 1024 = 1.875 across and 1200 / 768 = 1.5625
    // down, which leaves no border on either side.
    EXPECT_EQ(root->mapToScene({1024, 768}), QPointF(1920, 1200));
    // The rectangle is in design pixels, hence a height of 768 and not 1200.
    EXPECT_EQ(UIUtil::globalRect(find("navigationPanel")), QRectF(0, 0, 101, 768));
}

TEST_F(StartUpJourney, OnlyAResizeInLandscapeReturnsToTheDesignSize)
{
    useDevice({.os = OperatingSystem::Android, .screenWidth = 1280, .screenHeight = 800, .density = 213});
    launch();
    const auto sizeAfter = [this](QSize stage) {
        window()->resize(stage);
        flush();
        return UIUtil::getSystemManager()->size();
    };
    // The order matters, as the same stage gives two results. At first 1280 x 800 leaves the root
    // as it is, the portrait stage is passed over, and the turn back to landscape brings the
    // design size.
    EXPECT_EQ(sizeAfter({1280, 800}), QSizeF(1280, 800));
    EXPECT_EQ(sizeAfter({800, 1280}), QSizeF(1280, 800));
    EXPECT_EQ(sizeAfter({1280, 800}), QSizeF(1024, 768));
}

namespace {

/// The second capture of every match of `pattern` in the headers under `folder` of the sources.
QSet<QString> declaredIn(const QString &folder, const QString &pattern)
{
    // The pattern has to have two groups: the first takes the C++ identifier, the second the
    // quoted key, which is what the registries know. Keys declared twice are counted once.
    const QRegularExpression declaration(pattern);
    QSet<QString> names;
    QDirIterator headers(sourcePath(folder), {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        const QString text = *FileUtil::readFile(headers.next());
        for (const QRegularExpressionMatch &match : declaration.globalMatch(text))
            names.insert(match.captured(2));
    }
    return names;
}

/// The names that only one side has, sorted, so that a failure shows just those.
QStringList unmatched(const QSet<QString> &declared, const QStringList &registered)
{
    const QSet<QString> served(registered.cbegin(), registered.cend());
    // Joins both differences: with A and B declared and B and C registered, the result is A and C.
    QStringList names = ((declared - served) + (served - declared)).values();
    names.sort();
    return names;
}

} // namespace

TEST_F(StartUpJourney, EveryEventTypeDialogKeyAndScreenIsServed)
{
    launch();

    const QSet<QString> eventTypes =
        declaredIn("src", R"re(inline constexpr EventType<.*>\s+(\w+)\s*\{\s*"(\w+)"\s*\})re");
    // The fixed numbers keep the comparison honest, as a pattern that matches nothing would agree
    // with an empty registry. They have to be raised with each new event type. The registry's own
    // size also shows a double entry, which the comparison of sets would hide.
    EXPECT_EQ(eventTypes.size(), 78);
    EXPECT_EQ(Commands::registeredTypes().size(), 78);
    EXPECT_EQ(unmatched(eventTypes, Commands::registeredTypes()), QStringList());

    // Nothing opens the questionnaire's key, which has no dialog of its own.
    QSet<QString> dialogKeys = declaredIn(
        "src/ui/popup", R"re(inline constexpr PopupType<\w+>\s+(\w+)\s*\{\s*QLatin1StringView\("(\w+)"\)\})re");
    EXPECT_EQ(dialogKeys.size(), 25);
    // `remove()` is false if the key was not there, so this exception cannot outlive the key it is
    // made for.
    EXPECT_TRUE(dialogKeys.remove(PopupTypes::QUESTIONNAIRE_POPUP.key));
    EXPECT_EQ(unmatched(dialogKeys, PopupFactory::instance()->registeredKeys()), QStringList());

    // The empty screen is what any name without a class of its own gets.
    QSet<QString> screens = declaredIn(
        "src/ui/navigation", R"re(inline constexpr QLatin1StringView\s+(\w+_VIEW|\w+_OVERLAY)\s*\{\s*"(\w+)"\s*\})re");
    // The pattern also catches constants that name no screen, and these have to go before
    // counting.
    screens.removeIf([](const QString &name) { return !AppViews::namesScreen(name) || name == AppViews::DUMMY_VIEW; });
    EXPECT_EQ(screens.size(), 7);
    EXPECT_EQ(unmatched(screens, ViewRegistry::instance()->registeredNames()), QStringList());
}

using UncaughtErrors = ScopedTest;

TEST_F(UncaughtErrors, AreLoggedWithTheirType)
{
    // The return type is spelled out because a body that only throws would be deduced as void.
    EXPECT_FALSE(GuardedApplication::guard([]() -> bool { throw std::out_of_range("too far"); }));
    // An int is no `std::exception` and has no message, so only its type can be logged.
    EXPECT_FALSE(GuardedApplication::guard([]() -> bool { throw 7; }));
    EXPECT_TRUE(logText().contains("Uncaught Error std::out_of_range too far"));
    EXPECT_TRUE(logText().contains("Thrown Object int"));
}
