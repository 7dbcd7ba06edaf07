/*
 * Checks what a user learns when the program cannot start, be it for its settings or for want of a
 * display. Some tests build the problem in this process from a settings file that is missing or
 * wrong; the last one runs the real program and looks at its exit code and error output. The files
 * they write lie in the data folder of the test scope.
 */
#include "app/StartProblem.h"
#include "base/reflections/Json.h"
#include "base/storage/FileUtil.h"
#include "support/ScopedTest.h"

#include <QProcess>

class StartProblemTest : public ScopedTest
{
protected:
    /// What the app makes of the settings file at `path`.
    static StartProblem problemWith(const QString &path, const QString &documentation = "/doc/settings.md")
    {
        try {
            AppSettings::load(path);
        } catch (const SettingsError &error) {
            return {error, documentation};
        }
        // Reached only if the settings loaded without an error. Throwing makes the test fail
        // instead of going on with no problem to look at.
        throw std::logic_error("The settings are sound");
    }

    /// The shipped example, with one key replaced, in the data folder.
    QString exampleWith(const QString &key, const Value &value) const
    {
        Record settings = Json::parse(*FileUtil::readFile(sourcePath("settings.example.json")))->record();
        // This replaces the key's whole value: a record given for "platform" drops whatever
        // members the example had there.
        settings.set(key, value);
        const QString path = dataDirectory() + "/settings.json";
        EXPECT_FALSE(FileUtil::replaceFile(path, Json::stringify(settings)));
        return path;
    }

    /// The real program, without a display unless the environment asks for one.
    static std::pair<int, QString> runApp(const QStringList &arguments, const QProcessEnvironment &environment)
    {
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QCoreApplication::applicationDirPath() + "/pavlet", arguments);
        // A program that never started also fails here, and the error string then tells why. Being
        // an EXPECT, it lets the function go on to return the output.
        EXPECT_TRUE(app.waitForFinished(60'000)) << app.errorString().toStdString();
        // A crash gives -1, so that it cannot pass for the exit code that the tests expect.
        return {app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1,
                QString::fromUtf8(app.readAllStandardError())};
    }

    static QProcessEnvironment environment(const QString &platform, const QString &display = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        // Without this, a Wayland session on the tester's desktop could offer a display. `DISPLAY`
        // is overwritten for the same reason, with an empty text unless the test names one.
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("DISPLAY", display);
        return environment;
    }
};

TEST_F(StartProblemTest, NamesTheFileTheKeyAndWhereToRead)
{
    const QString missing = dataDirectory() + "/none.json";
    const StartProblem unread = problemWith(missing);
    EXPECT_EQ(unread.file(), missing);
    // The file as a whole is at fault, so there is no key to name.
    EXPECT_EQ(unread.key(), "");
    EXPECT_EQ(unread.summary(), "Its settings file cannot be read: No such file or directory.");
    EXPECT_THAT(unread.whereRead().toStdString(), testing::HasSubstr(AppSettings::defaultPath().toStdString()));
    EXPECT_THAT(unread.help().toStdString(), testing::HasSubstr("/doc/settings.md"));
    EXPECT_EQ(unread.line(),
              "The settings file " + missing + " cannot be read: No such file or directory; see /doc/settings.md");

    // The density is a text where a number is needed. The key is reported with its parent, as
    // "platform.density".
    const StartProblem wrong = problemWith(exampleWith("platform", Record{{"density", "high"}}));
    EXPECT_EQ(wrong.key(), "platform.density");
    EXPECT_EQ(wrong.file(), dataDirectory() + "/settings.json");
    EXPECT_EQ(wrong.summary(), "Its settings file needs a whole number from 1 to 16384 for \"platform.density\".");
    EXPECT_EQ(wrong.whereRead(), "") << "the file was found";

    // With no installed description to point to, both texts fall back to its place in the sources.
    const StartProblem undocumented = problemWith(missing, {});
    EXPECT_THAT(undocumented.help().toStdString(), testing::HasSubstr("docs/settings.md in Pavlet's sources"));
    EXPECT_THAT(undocumented.line().toStdString(), testing::HasSubstr("docs/settings.md in Pavlet's sources"));
}

TEST_F(StartProblemTest, TheBuiltProgramFindsItsDescriptionOfTheSettings)
{
    // Tests and program lie in the same folder.
    const QString documentation = StartProblem::installedDocumentation();
    ASSERT_FALSE(documentation.isEmpty());
    // Comparing the contents also catches a copy that was not renewed after the source changed.
    EXPECT_EQ(FileUtil::readFile(documentation), FileUtil::readFile(sourcePath("docs/settings.md")));
}

TEST_F(StartProblemTest, TheProgramSaysWhyItCannotStartAndEndsWithCodeTwo)
{
    const QString missing = dataDirectory() + "/none.json";
    // The offscreen platform needs no display, so the start gets as far as reading the settings.
    const auto [settingsCode, settingsOutput] = runApp({"--settings", missing}, environment("offscreen"));
    EXPECT_EQ(settingsCode, StartProblem::EXIT_CODE);
    // The expected line is built here from the same missing path, so the program must print just
    // what the class says.
    EXPECT_THAT(settingsOutput.toStdString(),
                testing::HasSubstr(problemWith(missing, StartProblem::installedDocumentation()).line().toStdString()));

    // No display can have this number.
    const auto [displayCode, displayOutput] = runApp({"--settings", missing}, environment("xcb", ":65000"));
    // The settings file is missing in this run too, yet the display has to be reported, so a
    // display problem takes precedence.
    EXPECT_EQ(displayCode, StartProblem::EXIT_CODE);
    EXPECT_THAT(displayOutput.toStdString(),
                testing::HasSubstr("Pavlet cannot open a display to show its window (QT_QPA_PLATFORM is \"xcb\", "
                                   "DISPLAY is \":65000\"): could not connect to display :65000"));
    // Qt's own message for a platform that fails to load suggests reinstalling the application,
    // which would not help here.
    EXPECT_THAT(displayOutput.toStdString(), testing::Not(testing::HasSubstr("Reinstalling")));
}
