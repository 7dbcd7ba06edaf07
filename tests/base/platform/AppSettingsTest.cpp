/*
 * Checks that settings are read from a file, completed and refused with an error that names the
 * key at fault. Nearly every case takes the shipped example, replaces one key, writes the result
 * to the data folder and loads it from there. The example itself must therefore stay valid, or
 * cases fail for a reason of its own.
 */
#include "base/reflections/Json.h"
#include "base/storage/FileUtil.h"
#include "support/ScopedTest.h"

class AppSettingsTest : public ScopedTest
{
protected:
    /// Loads the shipped example with one key replaced.
    AppSettings loadWith(const QString &key, const Value &value) const
    {
        Record settings = Json::parse(*FileUtil::readFile(sourcePath("settings.example.json")))->record();
        settings.set(key, value);
        EXPECT_FALSE(FileUtil::replaceFile(path, Json::stringify(settings)));
        return AppSettings::load(path);
    }

    const QString path = dataDirectory() + "/settings.json";
};

TEST_F(AppSettingsTest, ReadsTheExampleAndOverrides)
{
    // The address is given without its final slash, which loading adds.
    EXPECT_EQ(loadWith("mediaServerUrl", "https://media.test").mediaServerUrl, "https://media.test/");

    // Only the system and the density are given, so the screen size checked below comes from the
    // defaults.
    const AppSettings settings = loadWith("platform", Record{{"os", "android"}, {"density", 320}});
    EXPECT_EQ(settings.serverUrls.size(), 2);
    EXPECT_EQ(settings.demo.userName, "test");
    const Platform platform = Platform::detect(settings.platform);
    EXPECT_EQ(platform.os, OperatingSystem::Android);
    EXPECT_EQ(platform.screenSize, QSize(2048, 1536));
}

TEST_F(AppSettingsTest, AnErrorNamesTheKey)
{
    // Each row holds a key, a bad value for it and the text that the error must contain. For a
    // member of a record that is the dotted path.
    const std::tuple<const char *, Value, const char *> cases[] = {
        {"serverUrls", ValueList{"https://a.test/", "http://b.test/"}, "\"serverUrls\""},
        {"serverUrls", ValueList(), "\"serverUrls\""},
        {"wendrelServerUrl", Value(), "\"wendrelServerUrl\""},
        {"certificateAuthority", "missing.pem", "\"certificateAuthority\""},
        {"trainingApp", Record{{"sha256", "abc"}}, "\"trainingApp.sha256\""},
        {"trainingApp", Record{{"name", "../x"}}, "\"trainingApp.name\""},
        {"demo", "test", "\"demo\""},
        {"platform", Record{{"density", 0}}, "\"platform.density\""},
        {"platform", Record{{"os", "amiga"}}, "\"platform.os\""},
    };
    // This must come before the loop: the file does not exist yet, and `loadWith` creates it.
    EXPECT_THROW(AppSettings::load(path), SettingsError);
    for (const auto &row : cases) {
        EXPECT_THAT([&] { loadWith(std::get<0>(row), std::get<1>(row)); },
                    testing::ThrowsMessage<SettingsError>(testing::HasSubstr(std::get<2>(row))));
    }
}

TEST_F(AppSettingsTest, AnAuthorityBesideACopyIsLookedForThereAndNamed)
{
    const QString beside = dataDirectory() + "/ca.pem";
    // A relative name is looked up in the folder of the settings file, and the error gives the
    // full path that was tried.
    EXPECT_THAT([&] { loadWith("certificateAuthority", "ca.pem"); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr(
                    "names \"ca.pem\" for \"certificateAuthority\", but " + beside.toStdString() + " cannot be read")));

    // Now the file exists but has the wrong content, and it is named by its absolute path.
    ASSERT_FALSE(FileUtil::replaceFile(beside, "not a certificate"));
    EXPECT_THAT(
        [&] { loadWith("certificateAuthority", beside); },
        testing::ThrowsMessage<SettingsError>(testing::HasSubstr(beside.toStdString() + " holds no PEM certificate")));

    ASSERT_FALSE(FileUtil::replaceFile(beside, "-----BEGIN CERTIFICATE-----\n"));
    // The setting ends up holding the certificate's text, not its path. The opening line alone is
    // enough to be accepted.
    EXPECT_EQ(loadWith("certificateAuthority", "ca.pem").certificateAuthority, "-----BEGIN CERTIFICATE-----\n");
}
