/*
 * Drives the storage singleton through saving, restarting and reading back, and through damaged,
 * unwritable and missing files. Most tests save through StorageManager, call restartScope() so
 * that the reads have to be served from disk, and then check both the values and the log. Some
 * also touch the files directly, to prepare a state that the manager itself would not write or to
 * inspect what it wrote.
 */
#include "base/storage/StorageManager.h"
#include "base/storage/FileUtil.h"
#include "base/storage/SharedObjectManager.h"
#include "support/ScopedTest.h"

#include <QDirIterator>

class StorageManagerTest : public ScopedTest
{
protected:
    static StorageManager &storage() { return *StorageManager::instance(); }
    static void write(const QString &path, const QByteArray &bytes)
    {
        // A truthy result means failure. ASSERT leaves only this helper, so the calling test runs
        // on after a failed write.
        ASSERT_FALSE(FileUtil::replaceFile(path, bytes));
    }

    // The user name holds a parent step and a slash, so using it unchanged in a file name would
    // lead to another folder.
    const CredentialsVO credentials{"../anna", "very-secret", false};
};

TEST_F(StorageManagerTest, ValuesKeepTheirTypesAcrossARestart)
{
    UserSettingsVO settings;
    // The length is given because the bytes end in a zero, at which a plain C string would stop.
    settings.iconByteArray = QByteArray("\x89PNG\0", 5);
    settings.colorSchemeId = 3;
    storage().saveUserSettings("a/b", settings);
    storage().saveLastLaunchedProductType({"PRODUCT_KX", "AldovaKX", 29});
    storage().setLanguage("sv-SE");
    // These three entries have the wrong type for their readers: a text for a bool, a number for a
    // version text and a plain record for settings. Each must read as the default instead of being
    // converted.
    SharedObjectManager::instance()->changeProperty("flag", "true");
    SharedObjectManager::instance()->changeProperty("lastAppVersion", 4);
    SharedObjectManager::instance()->changeProperty("userSettingsbob", Record{{"colorSchemeId", 2}});
    restartScope();

    EXPECT_EQ(storage().getUserSettings("a/b").toRecord(), settings.toRecord());
    EXPECT_EQ(storage().getLastLaunchedProductType().value().data, Value(29));
    EXPECT_EQ(storage().getLanguage(), "sv-SE");
    EXPECT_FALSE(SharedObjectManager::instance()->getBoolProperty("flag"));
    EXPECT_TRUE(storage().getLastAppVersion().isNull());
    EXPECT_EQ(storage().getUserSettings("bob").colorSchemeId, 0);
}

TEST_F(StorageManagerTest, CredentialsComeBackButCannotBeReadFromTheFiles)
{
    storage().saveUserCreds(credentials);
    restartScope();

    // One save answers under two keys, the last user's and the one made from the user name.
    for (const char *key : {"last_creds", "user_creds_../anna"})
        EXPECT_EQ(storage().getUserCreds(key).toRecord(), credentials.toRecord());
    for (QDirIterator files(dataDirectory(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        EXPECT_FALSE(FileUtil::readFile(file.filePath())->contains("very-secret"));
        EXPECT_FALSE(file.fileName().contains("anna"));
    }
    EXPECT_FALSE(QFile::permissions(FileUtil::storagePath("secrets.key")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(StorageManagerTest, ANewInstallationDropsOldSecretsAndTakesOverTheEarlierAppsCredentialsOnce)
{
    storage().saveUserCreds(credentials);
    // Without this file the next start counts as a new installation, which drops the credentials
    // saved above.
    QFile::remove(FileUtil::storagePath("application-update.dat"));
    KeyValueFile("user_data").changeProperty("latestCredentials", Record{{"username", "old"}, {"password", "pw"}});
    restartScope();

    EXPECT_EQ(storage().getUserCreds("user_creds_other").userName, "");
    // Reading hands over the earlier credentials and uses them up, so the same call gives empty
    // ones the second time.
    EXPECT_EQ(storage().getUserCreds("last_creds").toRecord(), CredentialsVO("old", "pw").toRecord());
    EXPECT_EQ(storage().getUserCreds("last_creds").toRecord(), CredentialsVO().toRecord());
}

TEST_F(StorageManagerTest, ADamagedStoreReadsAsEmptyAndWorksAgain)
{
    // Nothing left, the end cut off, and a single bit flipped near the end.
    const std::function<void(QByteArray &)> damages[] = {
        [](QByteArray &bytes) { bytes.clear(); },
        [](QByteArray &bytes) { bytes.chop(3); },
        [](QByteArray &bytes) { bytes[bytes.size() - 2] ^= 1; },
    };
    for (const auto &damage : damages) {
        // From the second pass on, these saves go to a store that was damaged just before, which
        // shows that it works again.
        storage().setLanguage("sv-SE");
        storage().saveUserCreds(credentials);
        restartScope();
        ASSERT_EQ(storage().getLanguage(), "sv-SE");
        for (const char *name : {"preferences", "secrets"}) {
            QByteArray bytes = FileUtil::readFile(FileUtil::storagePath(name)).value();
            damage(bytes);
            write(FileUtil::storagePath(name), bytes);
        }
        restartScope();

        EXPECT_TRUE(storage().getLanguage().isNull());
        EXPECT_EQ(storage().getUserCreds("last_creds").password, "");
        // One message for each of the two files. The log has to start afresh with the scope, or
        // the second pass would count four.
        EXPECT_EQ(logText().count("cannot be read"), 2);
    }
}

TEST_F(StorageManagerTest, AnUnwritableStoreLogsOnceAndKeepsItsValuesForTheRun)
{
    // A plain file in the folder's place makes writes fail even for a user whom permissions do not
    // stop.
    write(Platform::instance()->storageDirectory, "a file where the folder should be");
    storage().setLanguage("sv-SE");
    storage().setNoltServer("blue");
    storage().saveUserCreds(credentials);

    EXPECT_EQ(storage().getLanguage(), "sv-SE");
    // Two changes were made to the preferences, but only the first failure is logged.
    EXPECT_EQ(logText().count("preferences cannot be written"), 1);
    EXPECT_EQ(logText().count("secrets cannot be written"), 1);
}

TEST_F(StorageManagerTest, DataFilesHoldOneValue)
{
    const QString path = FileUtil::storagePath("deep/language.dat");
    EXPECT_TRUE(storage().readObjectFromFile(path).isNull());
    EXPECT_THAT(logText(), HasText("did not exist and could not be created file://"));

    const Value table = ValueList{Record{{"name", "Gorvin_Back"}, {"translated", "Tillbaka"}}};
    storage().saveDataToFile(path, table);
    EXPECT_EQ(storage().readObjectFromFile(path), table);
}

TEST_F(StorageManagerTest, DeletesOnlyInsideTheCacheFolder)
{
    const QString module = FileUtil::resolvePath("trainingApp/module").value();
    const QString outside = FileUtil::storagePath("keep");
    write(module, "x");
    write(outside, "x");

    // The first three name the cache folder itself, whose deletion would take everything in it.
    // The others lead out of it, two of them to the file that must survive.
    for (const QString &path : QStringList{"", ".", "a/..", "..", "a/../../storage/keep", outside}) {
        EXPECT_FALSE(FileUtil::resolvePath(path)) << path.toStdString();
        // Called although the path was refused, since deleting has to make the same check by
        // itself.
        storage().deleteFileByPath(path);
    }
    EXPECT_TRUE(QFile::exists(module));
    EXPECT_TRUE(QFile::exists(outside));

    // A folder goes together with what it holds.
    storage().deleteFileByPath("trainingApp");
    EXPECT_FALSE(QFile::exists(QFileInfo(module).path()));
}
