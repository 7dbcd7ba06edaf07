/*
 * Kills the real app at random moments while it saves, and checks that the next start can still
 * read its stores. The test first writes credentials and settings into the data folder, gives the
 * folder over to the app for a series of starts and kills, and finally opens the stores itself to
 * compare. The two never use the folder at the same time, so each scope must end before the app
 * starts, and the app must have ended before a new scope begins.
 */
#include "base/consts/AppConsts.h"
#include "base/storage/FileUtil.h"
#include "base/storage/StorageManager.h"
#include "support/ScopedTest.h"
#include "support/StandIn.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

using namespace std::chrono_literals;

namespace {

/// The real app, in a process of its own on this test's data folder.
class KillJourney : public ScopedTest
{
protected:
    KillJourney() { restartScope(standIn.settings()); }

    // Ends an app that a failed check has left running; after a normal end this does nothing.
    ~KillJourney() override { stop(SIGKILL); }

    void start()
    {
        m_app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_app.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            return environment;
        }());
        m_app.start(QCoreApplication::applicationDirPath() + "/pavlet",
                    {"--settings", standIn.settingsFile(), "--data-dir", dataDirectory()});
        ASSERT_TRUE(m_app.waitForStarted()) << m_app.errorString().toStdString();
    }

    void stop(int signal)
    {
        // Without a running process the id is 0, and kill() with 0 would signal the whole process
        // group of the test.
        if (m_app.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_app.processId()), signal);
        m_app.waitForFinished();
    }

    /// Whether the log of the latest launch says that the login screen shows.
    bool showsTheLoginScreen() const
    {
        QDirIterator logs(dataDirectory(), {"log_*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (logs.hasNext()) {
            QFile log(logs.next());
            if (log.open(QFile::ReadOnly) && log.readAll().count("navigate to view LOGIN_VIEW") >= m_launches)
                return true;
        }
        return false;
    }

    /// Real time from the start until the login screen shows.
    std::chrono::milliseconds startUp()
    {
        ++m_launches;
        QElapsedTimer elapsed;
        elapsed.start();
        start();
        // Looks every 10 milliseconds and gives up early if the app has died. The failure is
        // recorded without ending the test, and the time so far is still returned.
        for (const QDeadlineTimer deadline(60s); !showsTheLoginScreen(); QThread::msleep(10)) {
            if (deadline.hasExpired() || m_app.state() == QProcess::NotRunning) {
                ADD_FAILURE() << "The app has not come to its login screen";
                break;
            }
        }
        return std::chrono::milliseconds(elapsed.elapsed());
    }

    StandIn standIn;

private:
    QProcess m_app;
    int m_launches = 0;
};

TEST_F(KillJourney, AKillWhileTheAppSavesLeavesStoresThatTheNextStartReads)
{
    // What a user has left on the device.
    const CredentialsVO saved("coach", StandIn::PASSWORD, true);
    UserSettingsVO settings;
    settings.colorSchemeId = 3;
    StorageManager::instance()->saveUserCreds(saved);
    StorageManager::instance()->saveUserSettings("coach", settings);
    const QString strings = FileUtil::storagePath(AppConsts::LAST_LANG_FILE);
    endScope();

    // A first start saves the most: the installation, the string table and the version.
    const std::chrono::milliseconds firstStart = startUp();
    stop(SIGKILL);

    // The fixed seed gives the same series of delays in every run, though the point in the app's
    // work that each one hits still depends on the machine.
    QRandomGenerator random(15);
    for (int round = 0; round < 12; ++round) {
        // Without its string table, the app fetches and saves it again.
        QFile::remove(strings);
        start();
        // The upper bound is exclusive. A first start of 800 ms gives bounded(1201), a delay from
        // 0 to 1200 ms, so kills fall both during the start and after it.
        QThread::msleep(random.bounded(int(firstStart.count() * 3 / 2) + 1));
        stop(SIGKILL);
    }

    startUp();
    // Running out of time is not reported here; a table that is still absent shows below, where
    // its list must not be empty.
    for (const QDeadlineTimer deadline(30s); !QFile::exists(strings) && !deadline.hasExpired();)
        QThread::msleep(10);
    stop(SIGTERM);

    restartScope(standIn.settings());
    StorageManager &stores = *StorageManager::instance();
    // The one call that saved the credentials is read back under two names, that of the last user
    // and that of the account.
    EXPECT_TRUE(stores.getUserCreds(AppConsts::SAVED_LAST_CREDS_SO_LOCAL_NAME).equals(saved));
    EXPECT_TRUE(stores.getUserCreds(AppConsts::SAVED_USER_CREDS_SO_LOCAL_NAME + QString("coach")).equals(saved));
    EXPECT_EQ(stores.getUserSettings("coach").colorSchemeId, 3);
    EXPECT_EQ(stores.getLastAppVersion(), AppConsts::APP_VERSION);
    EXPECT_FALSE(stores.readObjectFromFile(strings).list().isEmpty());
    EXPECT_EQ(stores.getLanguage(), "en-US");
}

} // namespace
