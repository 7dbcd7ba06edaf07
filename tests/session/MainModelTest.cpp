/*
 * Pins down the singleton model's texts, time zones, change signals, languages and its one stored
 * setting. The tests reach the model through the fixture's model() and rely on it being fresh: the
 * first expects built-in texts before a table is set, the second an empty set of zones. Signals
 * are counted by spies or written to a list in the order heard.
 */
#include "session/model/MainModel.h"

#include "support/ScopedTest.h"

#include <QSignalSpy>

namespace {

class MainModelTest : public ScopedTest
{
protected:
    static MainModel &model() { return *MainModel::instance(); }
};

} // namespace

TEST_F(MainModelTest, BuiltInTextsAnswerOnlyUntilATableIsSet)
{
    const QSignalSpy missing(&model(), &MainModel::stringMissing);
    EXPECT_EQ(model().getLocalizedString("LOGIN"), "LOG IN");
    EXPECT_EQ(model().getLocalizedString("abc"), "abc");
    EXPECT_EQ(missing.size(), 0);

    // Lookups add the Gorvin_ prefix, so "Back" finds its row while "Logout" misses the row
    // without a prefix. An empty text counts as missing, and LOGIN loses its built-in text once a
    // table is set.
    model().setStringResources({{"Gorvin_Back", "Tillbaka"}, {"Gorvin_Empty", ""}, {"Logout", "No prefix"}});
    EXPECT_EQ(model().getLocalizedString("Back"), "Tillbaka");
    for (const QString key : {"LOGIN", "Empty", "Logout"}) {
        EXPECT_EQ(model().getLocalizedString(key), key);
        EXPECT_EQ(missing.last().first().toString(), key);
    }
}

TEST_F(MainModelTest, EachNewTableIsAnnouncedAndThenRenamesTheTimeZones)
{
    QStringList heard;
    QObject::connect(&model(), &MainModel::stringResourcesChange, &model(), [&] { heard << "strings"; });
    QObject::connect(&model(), &MainModel::timeZonesChange, &model(), [&] { heard << "zones"; });
    EXPECT_TRUE(model().timeZones().isEmpty());

    model().setStringResources({});
    model().setStringResources({{"Gorvin_TimeZone-12", "-12:00 Baker Island"}, {"Gorvin_TimeZone0", "UTC"}});
    model().setStringResources({{"Gorvin_TimeZone-12", "-12:00 Baker Island"}, {"Gorvin_TimeZone0", "UTC"}});
    // Three calls make two announcements, and strings precede zones both times.
    EXPECT_THAT(heard, testing::ElementsAre("strings", "zones", "strings", "zones"));

    const QList<TimeZoneVO> zones = model().timeZonesCollection();
    // Ids run from -12 to 13, which makes 26. The short name "-12:00" is cut off the front, so the
    // title keeps its leading space.
    ASSERT_EQ(zones.size(), 26);
    EXPECT_EQ(zones.last().id, 13);
    EXPECT_EQ(zones.first().shortName(), "-12:00");
    EXPECT_EQ(zones.first().title(), " Baker Island");
    EXPECT_EQ(model().timeZones()[0].title(), "UTC");
}

TEST_F(MainModelTest, AValueIsAnnouncedOnlyWhenItChanges)
{
    const QSignalSpy views(&model(), &MainModel::viewChanged);
    const QSignalSpy network(&model(), &MainModel::networkStatusChanged);
    // Starting with true shows that the network counts as available beforehand: only the drop to
    // false is announced.
    for (const char *view : {"HOME", "HOME", "LOGIN"})
        model().setCurrentView(view);
    for (const bool available : {true, false, false})
        model().setNetworkConnectionAvailable(available);
    EXPECT_EQ(views.size(), 2);
    EXPECT_EQ(network.size(), 1);
}

TEST_F(MainModelTest, AnUnknownLanguageIsTheNamelessDefault)
{
    model().setLangs({LanguageVO("en-US", "English"), LanguageVO("sv-SE", "Svenska")});
    EXPECT_EQ(model().getLanguageByCode("sv-SE").langName, "Svenska");
    EXPECT_EQ(model().getLanguageByCode("xx-XX").langCode, "en-US");
    EXPECT_EQ(model().getLanguageByCode("xx-XX").langName, "");
}

TEST_F(MainModelTest, TheTestServerOutlastsARestartUntilItIsTakenBack)
{
    model().setNoltServer("blue");
    restartScope();
    EXPECT_EQ(model().noltServer(), "blue");
    // A null string removes the stored value, so the restarted model reads null again.
    model().setNoltServer({});
    restartScope();
    EXPECT_TRUE(model().noltServer().isNull());
}
