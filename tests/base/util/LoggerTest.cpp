/*
 * Checks what the logger writes to its file and to the console text, and what switching it off
 * silences. The first test replaces the fixture's scope with one on a fixed clock, so that the
 * file name and the time stamps are known.
 */
#include "base/util/Logger.h"
#include "base/storage/FileUtil.h"
#include "support/ScopedTest.h"

using LoggerTest = ScopedTest;

TEST_F(LoggerTest, WritesEachLineToTheConsoleAndToTheLaunchsFile)
{
    // The fixture's scope must be gone before the test sets up its own.
    endScope();
    auto afternoon = std::make_unique<ManualClock>();
    afternoon->setNow({{2017, 3, 3}, {14, 5, 9}});
    const AppScope scope({}, Platform::detect({}, dataDirectory()), std::move(afternoon));

    // 0, false and the empty text are left out, "0.0" is written as 0, and only the first line
    // break is followed by tabs.
    Logger::logDebug("Free:", 0, false, "", true, "0.0", ValueList(), "a\nb\nc");
    Logger::logError("<b>", Record{{"password", "secret"}});

    // The file name has the hour on the twelve-hour clock, 02 for 14, while the lines keep 14.
    EXPECT_EQ(FileUtil::readFile(FileUtil::storagePath("logs/log_2017_03_03_02_05.txt")),
              "14:05:09 Free: true 0 [] a\n\t\t\t\t\t\t\tb\nc\n"
              "14:05:09 <b> [object Object]\n");
    EXPECT_THAT(logText(), HasText("14:05:09<font color='#FF0000'> [ERROR]</font> \t\t &lt;b&gt; [object Object]\n"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(FileUtil::storagePath("logs/log_2017_03_03_02_05.txt")) & others)
        << "the log holds names and addresses";
}

TEST_F(LoggerTest, TurningOffSilencesOnlyCallsWithATypeName)
{
    Logger::turnOff();
    Logger::log("hidden", Logger::ERROR_MESSAGE_TYPE);
    Logger::logNetwork("shown");
    Logger::turnOn();
    // An unknown type is still logged, under a fallback label.
    Logger::log("odd", QLatin1StringView("other"));

    EXPECT_FALSE(logText().contains("hidden"));
    EXPECT_THAT(logText(), HasText("[NTWRK]</font> \t shown"));
    EXPECT_THAT(logText(), HasText("[Underfined message]</font>  odd"));
}
