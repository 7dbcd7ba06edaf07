/*
 * Drives the settings screen through its controls and checks what the screen shows, what the model
 * holds and which calls reach standIn. The tests enter through openSettings and then type, tap and
 * choose by object name. Pictures for the icon come from a temporary folder that belongs to the
 * fixture, so a second pick within one test replaces the file of the first. Taps that follow each
 * other closely may count as a double tap, so the code advances by that interval wherever two taps
 * must stay separate.
 */
#include "AccountFixture.h"

#include "base/util/PasswordUtils.h"
#include "features/account/platform/PictureFolder.h"
#include "features/account/view/settings/PictureThumbnail.h"
#include "session/util/SavedCredentials.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/IMainController.h"
#include "ui/theme/ColorStyles.h"
#include "ui/theme/Theme.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

class SettingsJourney : public AccountFixture
{
protected:
    void openSettings(const QString &account)
    {
        signIn(account);
        goToView(AppViews::SETTINGS_VIEW);
    }

    void typePassword(const QString &password, const QString &confirmation)
    {
        type("passwordTextInput", password);
        type("passwordConfirmTextInput", confirmation);
    }

    /// Picks, in the picture chooser, a file of these contents from a folder of its own; a null picture makes an
    /// empty file. The chooser's picture is taken under the name given.
    void pickIcon(const QImage &picture, const QString &screen = {})
    {
        const QDir folder(m_folder.path());
        // Creates Summer and its subfolder in one go and also succeeds if they exist, so a test
        // can pick twice. A failed ASSERT here only leaves pickIcon; the calling test goes on.
        ASSERT_TRUE(folder.mkpath("Summer/Camera"));
        // These two neighbours and icon.png make up the three thumbnails awaited below; Camera is
        // a folder and has none.
        for (const auto &[name, colour] :
             {std::pair{"beach.jpg", QColor(60, 140, 200)}, {"sunset.png", QColor(200, 80, 90)}}) {
            QImage other(48, 32, QImage::Format_RGB32);
            other.fill(colour);
            other.save(folder.filePath(QString("Summer/") + name));
        }
        QFile file(folder.filePath("Summer/icon.png"));
        // Opening for writing truncates, so an icon.png from an earlier pick in the same test is
        // gone even if nothing new is written.
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        // For a null picture the save fails and writes nothing, so asserting its result would
        // break the callers that want the empty file.
        picture.save(&file, "PNG");
        file.close();

        tap("changeIconButton");
        auto *shown = property("pictureGrid", "model").value<PictureFolder *>();
        ASSERT_TRUE(shown);
        // Holds for a second pick too: the chooser does not reopen in the folder where the last
        // picture was taken.
        EXPECT_EQ(shown->folder(), PictureFolder::startFolder());
        // Where the user would have gone folder by folder.
        shown->setFolder(folder.path());
        // Summer is the only folder in the root here, so the name folderTile is enough to find it.
        tap("folderTile");
        EXPECT_EQ(text("folderLabel"), "Summer");
        waitUntil(
            [this] {
                // The size has to be checked as well, since all_of is true for an empty list.
                // Statuses from Ready upwards count as finished, so a failed load, as of the empty
                // file, must rank above Ready or this wait never ends.
                const QList<QQuickItem *> thumbnails = findAll("pictureThumbnail");
                return thumbnails.size() == 3 && std::ranges::all_of(thumbnails, [this](QQuickItem *thumbnail) {
                           return property(thumbnail, "status").toInt() >= PictureThumbnail::Ready;
                       });
            },
            "the pictures have loaded, or failed to");
        if (!screen.isEmpty())
            screenshot(screen);
        const QList<QQuickItem *> tiles = findAll("pictureTile");
        // Looks the tile up by its label, so the order in which the folder lists its pictures does
        // not matter.
        const auto chosen = std::ranges::find_if(tiles, [this](QQuickItem *tile) { return text(tile) == "icon.png"; });
        ASSERT_NE(chosen, tiles.end());
        // The tap on the folder tile may be only a moment old; without this pause the next one
        // could pass for the second half of a double tap and choose nothing.
        advance(doubleTapInterval());
        tap(*chosen);
        EXPECT_FALSE(isShown("pictureGrid"));
    }

    // Asks the platform for its interval, so the pauses stay long enough when that setting
    // differs.
    static std::chrono::milliseconds doubleTapInterval()
    {
        return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

    // Test bodies are subclasses of the fixture and cannot reach the private folder themselves.
    QString folderPath() const { return m_folder.path(); }

    // One flat colour, so the icon can be recognised from a single sampled point however it is
    // scaled or cropped.
    static QImage orangePicture()
    {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(ORANGE);
        return picture;
    }

    static inline const QColor ORANGE{240, 160, 40};

private:
    // Removed with its contents when the fixture is destroyed; each test has a fixture of its own,
    // so no pictures carry over.
    QTemporaryDir m_folder;
};

// Changes the form, restarts the app and reads everything back after a new login.
TEST_F(SettingsJourney, EverySettingIsThereAfterARestart)
{
    const ColorStyleVO scheme = changedScheme(ColorStyles::PURPLE_STYLE);
    // The swatches come in the order of the schemes.
    const auto swatch = std::ranges::find(ColorStyles::PROVIDER, scheme) - ColorStyles::PROVIDER.begin();
    openSettings("coach");
    screenshot("settings");
    tap("helpButton");
    screenshot("settings-help");
    // Closes help again, as the overlay would take the keys typed next.
    tap("helpButton");

    type("userNameTextInput", "Ann Berg");
    tap("saveNameButton");
    EXPECT_EQ(text("saveNameButton"), "SAVED");
    // An address without a dot after the @ keeps the button out of reach; the same one with .org
    // added lets it through.
    type("emailTextInput", "ann@example");
    EXPECT_FALSE(isReachable("saveEmailButton"));
    type("emailTextInput", "ann@example.org");
    tap("saveEmailButton");
    typePassword("Heron-7-lake", "Heron-7-lake");
    screenshot("settings-edited");
    tap("savePassButton");
    EXPECT_EQ(dismissMessage(), localized("PassChanged"));
    // Once saved, the field holds the dummy text and no longer the typed password.
    EXPECT_EQ(text("passwordTextInput"), PasswordUtils::DUMMY_PASSWORD);
    tap("saveCredsCheckBox");
    choose("timeZoneCombobox", localized("TimeZone0"));
    // Swatches are named by their index in PROVIDER: a scheme at index 2 is tapped as swatch2.
    tap("swatch" + QString::number(swatch));
    pickIcon(orangePicture(), "settings-picture-chooser");
    // Comes after the other edits because the check for SAVED above needs the English texts. The
    // screen has to change language at once, without a restart.
    choose("langCombobox", "Svenska");
    EXPECT_EQ(text("screenHeading"), "Mina inställningar");
    EXPECT_EQ(text("saveNameButton"), "SPARA");
    screenshot("settings-changed");

    restart();
    // Read before the login below, so it shows what the earlier run stored and not what the new
    // login may write.
    const CredentialsVO saved = SavedCredentials::getSavedCredentialsForUser("coach");
    EXPECT_TRUE(saved.save);
    EXPECT_EQ(saved.password, "Heron-7-lake");
    submitLogin("coach", "Heron-7-lake");
    waitUntil([] { return currentView() == AppViews::HOME_VIEW; });
    goToView(AppViews::SETTINGS_VIEW);
    EXPECT_EQ(text("userNameTextInput"), "Ann Berg");
    EXPECT_EQ(text("emailTextInput"), "ann@example.org");
    EXPECT_EQ(text("langCombobox"), "Svenska");
    EXPECT_EQ(text("timeZoneCombobox"), localized("TimeZone0"));
    EXPECT_EQ(Theme::schemeName(), QString(scheme.name));
    EXPECT_EQ(colorAt("settingsUserIcon"), ORANGE);

    // Forgets the calls made so far, so that the check below counts only the choice of the zone
    // that is already set.
    standIn.clearCalls();
    tap("timeZoneCombobox");
    screenshot("settings-zones");
    tapRow(find("comboList"), localized("TimeZone0"));
    EXPECT_TRUE(standIn.calls("set_role_time_zone").isEmpty());
}

TEST_F(SettingsJourney, AFailedSaveCanBeSentAgainAndAnUnsavedEditIsDiscarded)
{
    openSettings("coach");
    const auto user = MainModel::instance()->user();
    // Copied now because user points to the live object, whose name changes once a save succeeds.
    const QString oldName = user->name;
    // The failures are limited in number so that the second tap on the button can succeed.
    standIn.script("set_role_name", {.errorDetails = "No", .times = 2});
    type("userNameTextInput", "Ann Berg");
    tap("saveNameButton");
    EXPECT_EQ(dismissMessage(), "Command failed: SET_USER_NAME");
    EXPECT_EQ(user->name, oldName);
    // The field still holds the new name after the failure, so it can be sent again without
    // typing.
    tap("saveNameButton");
    EXPECT_EQ(user->name, "Ann Berg");

    type("userNameTextInput", "Somebody else");
    // Leaves with the edit unsaved; on return the field shows the saved name and there is nothing
    // to save.
    tap("homeButton");
    goToView(AppViews::SETTINGS_VIEW);
    EXPECT_EQ(text("userNameTextInput"), "Ann Berg");
    EXPECT_FALSE(isReachable("saveNameButton"));
}

TEST_F(SettingsJourney, APasswordNeedsItsConfirmationAndIsSavedAsItWasSent)
{
    openSettings("coach");
    type("passwordTextInput", "x");
    EXPECT_FALSE(isReachable("savePassButton"));
    // Nothing is typed here. Entering the confirmation is enough to bring the button within reach,
    // and the mismatch is reported only on saving, before any call is made.
    tap("passwordConfirmTextInput");
    tap("savePassButton");
    screenshot("settings-wrong-confirmation");
    EXPECT_EQ(dismissMessage(), localized("WrongConfirmationPassword"));
    EXPECT_EQ(text("passwordTextInput"), "");
    EXPECT_TRUE(standIn.calls("set_role_password").isEmpty());

    // Holds the answer back, so that the field can be edited while the request is under way.
    standIn.script("set_role_password", {.hold = true});
    // The held request would otherwise count as unfinished business; the allowance returns to zero
    // after its release, before the last settle.
    allowPendingRequests(1);
    typePassword("x", "x");
    tap("savePassButton");
    type("passwordTextInput", "later");
    // The request may not have arrived yet, so the release is tried until it lets at least one go.
    waitUntil([this] { return standIn.release() > 0; });
    allowPendingRequests(0);
    settle();
    // The model takes the password that was sent, not the "later" that stands in the field when
    // the answer comes.
    EXPECT_EQ(MainModel::instance()->credentials().password, "x");
}

TEST_F(SettingsJourney, ATraineeAfterACoachSeesTheirOwnAndChangesOnlyThePassword)
{
    openSettings("coach");
    // Gives the coach an icon that is easy to recognise, so that a picture left behind after the
    // logout would show on the trainee's screen.
    pickIcon(orangePicture());
    IMainController::instance()->logout();
    openSettings("trainee");
    screenshot("settings-trainee");
    EXPECT_EQ(text("userNameTextInput"), MainModel::instance()->user()->name);
    EXPECT_NE(colorAt("settingsUserIcon"), ORANGE);
    EXPECT_FALSE(isReachable("userNameTextInput"));
    EXPECT_FALSE(isShown("saveNameButton"));
    EXPECT_FALSE(isShown("emailTextInput"));
    EXPECT_TRUE(isShown("savePassButton"));
}

TEST_F(SettingsJourney, AFileThatIsNoPictureLeavesTheIconUntilItIsRemoved)
{
    openSettings("coach");
    pickIcon(orangePicture());
    // Overwrites icon.png with an empty file; the chooser still offers it and closes, and the
    // failure is told by a tip.
    pickIcon({}, "settings-picture-chooser-no-picture");
    EXPECT_TRUE(tip().startsWith("Gallery error."));
    EXPECT_EQ(colorAt("settingsUserIcon"), ORANGE);

    tap("deleteIconButton");
    EXPECT_NE(colorAt("settingsUserIcon"), ORANGE);
    EXPECT_TRUE(MainModel::instance()->user()->image().isNull());
}

// Each folder offers the second tap something wrong to hit: Archive contains a subfolder and
// Holiday contains pictures.
TEST_F(SettingsJourney, ADoubleTapInThePictureChooserGoesOneFolderAndChoosesNoPicture)
{
    openSettings("coach");
    const QDir root(folderPath());
    for (const char *name : {"Archive/Camera/boat.png", "Holiday/beach.png", "Holiday/dunes.png"}) {
        // Takes the folder part of each path, so "Archive/Camera/boat.png" creates Archive/Camera.
        // Holiday comes up twice, which does no harm.
        ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(name)).path()));
        ASSERT_TRUE(orangePicture().save(root.filePath(name)));
    }
    tap("changeIconButton");
    auto *shown = property("pictureGrid", "model").value<PictureFolder *>();
    shown->setFolder(root.path());
    // Both taps land on the same spot, whatever the folder shows there by the second.
    const auto doubleTap = [this](QQuickItem *tile) {
        ASSERT_TRUE(tile);
        QQuickItem *grid = find("pictureGrid");
        // Worked out before the first tap, in the grid's coordinates, because the tile may be gone
        // once the folder has changed.
        const QPointF point = tile->mapToItem(grid, QPointF(tile->width(), tile->height()) / 2);
        QuickTest::tap(grid, point);
        // Follows without a settle in between, so that both taps fall within the double-tap
        // interval.
        QuickTest::tap(grid, point);
        settle();
    };

    doubleTap(findAll("folderTile").value(0));
    EXPECT_EQ(text("folderLabel"), "Archive") << "not its subfolder";
    advance(doubleTapInterval());
    // Two quick taps on the button climb one level only, from Archive to the root and not on to
    // its parent.
    QuickTest::tap("folderUpButton");
    QuickTest::tap("folderUpButton");
    EXPECT_EQ(shown->folder(), root.path());

    advance(doubleTapInterval());
    doubleTap(findAll("folderTile").value(1));
    EXPECT_EQ(text("folderLabel"), "Holiday");
    EXPECT_TRUE(isShown("pictureGrid")) << "the picture under the second tap was not chosen";

    // After the pause a single tap chooses again. Either picture will do, as both are orange.
    advance(doubleTapInterval());
    tap(findAll("pictureTile").value(0));
    EXPECT_FALSE(isShown("pictureGrid"));
    EXPECT_EQ(colorAt("settingsUserIcon"), ORANGE);
}

TEST_F(SettingsJourney, FiveQuickPressesSwitchToTheTestLanguage)
{
    openSettings("coach");
    // Settles only after the last press, to keep the presses close together.
    const auto pressTimes = [this](int count) {
        while (count-- > 0)
            QuickTest::tap("hiddenTarget");
        settle();
    };
    pressTimes(4);
    // The pause breaks the series: eight presses in two groups of four must not count as five.
    advance(1s);
    pressTimes(4);
    EXPECT_TRUE(standIn.calls("set_role_languagecode").isEmpty());
    // Without this pause the first of the next five presses would follow on the four before it.
    advance(1s);
    pressTimes(5);
    EXPECT_EQ(sent("set_role_languagecode"), (ValueList{nullptr, "te-ST"}));
    EXPECT_EQ(text("langCombobox"), localized("UserSettingsLanguage"));
}

} // namespace
