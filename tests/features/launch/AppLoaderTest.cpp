#include "features/launch/loader/AppLoader.h"
#include "base/consts/AppConsts.h"
#include "base/storage/FileUtil.h"
#include "support/ScopedTest.h"
#include "support/StandIn.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using testing::ElementsAre;

class AppLoaderTest : public ScopedTest
{
protected:
    // The member standIn is built before this body runs, so its settings are ready for the new
    // scope.
    AppLoaderTest() { restartScope(standIn.settings()); }

    static QStringList filesIn(const QString &folder)
    {
        // QDir sorts by name unless told otherwise, so the tests can compare the names in order.
        return QDir(Platform::instance()->cacheDirectory + '/' + folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    /// "loaded", or the error's text.
    QString load(const QString &mainClass = "TrainingApp")
    {
        AppLoader loader("trainingApp", AppConsts::TRAINING_APP_NAME(), mainClass);
        QString outcome;
        QObject::connect(&loader, &AppLoader::appLoaded, [&] { outcome += "loaded"; });
        QObject::connect(&loader, &AppLoader::ioError, [&](const QString &text) { outcome += text; });
        loader.loadAppFromServer(AppConsts::TRAINING_APP_REMOTE_PATH());

        // The log keeps the lines of earlier loads, so the wait is for one more than those: the
        // second load waits until there are two.
        const qsizetype loadsBefore = std::exchange(m_loads, m_loads + 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return logText().count("loadApp: ") > loadsBefore; }, 20'000));
        clock().advance(2s);
        return outcome;
    }

    StandIn standIn;

private:
    qsizetype m_loads = 0;
};

TEST_F(AppLoaderTest, EveryLoadChecksTheCachedBytes)
{
    ASSERT_EQ(load(), "loaded");
    EXPECT_THAT(load("Missing"), HasText("Missing.qml"));
    EXPECT_THAT(filesIn("trainingApp"), ElementsAre("training.rcc")) << "only a wrong digest deletes the file";

    const QString path = FileUtil::resolvePath("trainingApp/training.rcc").value();
    // One added space is enough to change the digest. replaceFile returns an error, so false means
    // it worked.
    ASSERT_FALSE(FileUtil::replaceFile(path, FileUtil::readFile(path).value() + ' '));
    EXPECT_THAT(load(), HasText("digest is wrong"));
    EXPECT_TRUE(filesIn("trainingApp").isEmpty());

    AppSettings::instance()->trainingApp.sha256.clear();
    EXPECT_THAT(load(), HasText("no digest"));
}

TEST_F(AppLoaderTest, StaleResourceFilesGoOncePerVersion)
{
    AppSettings::instance()->trainingApp.resourceStem = "pack_";
    // Of these, the load removes pack_kx.rcc and pack_kx.rcc.old. The text file, the folder named
    // like a resource file and the file with another stem stay.
    const auto litter = [] {
        for (const char *name : {"pack_kx.rcc", "pack_kx.rcc.old", "pack_kx.txt", "pack_dir.rcc/file", "other.rcc"})
            ASSERT_FALSE(FileUtil::replaceFile(FileUtil::resolvePath(name).value(), "x"));
    };

    litter();
    load();
    EXPECT_THAT(filesIn(""), ElementsAre("other.rcc", "pack_dir.rcc", "pack_kx.txt", "trainingApp"));
    // The same litter survives a second load, because the version has not changed since the first
    // clean-up.
    litter();
    load();
    EXPECT_TRUE(filesIn("").contains("pack_kx.rcc"));
}

TEST_F(AppLoaderTest, ProgressRunsOverTheWholeListAndShortFilesCountAsMissing)
{
    // 1000 bytes are enough for a file to be kept, 999 or none are not.
    standIn.script("/a", {.body = QByteArray(1000, 'a')});
    standIn.script("/b", {.body = QByteArray(999, 'b')});
    standIn.script("/c", {.body = QByteArray()});
    standIn.script("/d", {.body = QByteArray(1000, 'd')});
    AssetsLoader loader;
    const QSignalSpy progress(&loader, &AssetsLoader::progressLoadItem);
    QSignalSpy complete(&loader, &AssetsLoader::complete);

    loader.load(AppSettings::instance()->mediaServerUrl, {"a", "b", "c", "d"}, FileUtil::resolvePath("files").value());

    ASSERT_TRUE(complete.wait(20'000));
    EXPECT_THAT(filesIn("files"), ElementsAre("a", "d"));
    // One file of four is 25 percent. The two files that are not kept still count, or the progress
    // would stop at 50.
    EXPECT_TRUE(progress.contains(QVariantList{25}));
    EXPECT_EQ(progress.last(), QVariantList{100});
}
