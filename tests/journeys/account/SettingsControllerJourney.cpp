/*
 * Calls the settings controller directly and checks what reaches the server, the user object, the
 * theme and the local storage. Several tests sign in and out in turn, as settings belong to a user
 * and must neither pass to the next one nor be lost. Changes are finished by settle(), and some
 * checks are made before it on purpose, to see the state in between.
 */
#include "base/storage/StorageManager.h"
#include "features/account/controller/SettingsController.h"
#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"
#include "support/AppFixture.h"
#include "ui/navigation/IMainController.h"
#include "ui/theme/ColorStyles.h"
#include "ui/theme/Theme.h"

#include <QBuffer>
#include <QImage>

class SettingsControllerJourney : public AppFixture
{
protected:
    static SettingsController &settings() { return *SettingsController::instance(); }
    // Needs a signed-in user, and is looked up afresh on each call, so it follows a change of
    // user.
    static BaseUserVO &user() { return *MainModel::instance()->user(); }

    static QByteArray transparentPng()
    {
        QImage picture(4, 4, QImage::Format_ARGB32);
        // Fully transparent, so that the white pixel expected later can't come from the picture
        // itself.
        picture.fill(Qt::transparent);
        QBuffer buffer;
        picture.save(&buffer, "PNG");
        return buffer.data();
    }

    /// The new values that a setter has been sent.
    ValueList sent(const QString &method)
    {
        // Settles first, so callers can read the values straight after calling a setter.
        settle();
        ValueList values;
        for (const StandIn::Call &call : standIn.calls(method))
            values.append(call.args.at(2));
        return values;
    }
};

TEST_F(SettingsControllerJourney, OnlyARealChangeReachesTheServer)
{
    signIn("coach");

    // The zone the user already has is not sent, nor is 5, because of the false; -3 is the one
    // value that arrives.
    settings().changeUserTimezone(user().timeZoneId);
    settings().changeUserTimezone(5, false);
    settings().changeUserTimezone(-3);
    EXPECT_EQ(sent("set_role_time_zone"), ValueList{-3});

    // The language in use is sent only when forced, and "xx-XX" goes out as "en-US". Five calls
    // therefore make four requests.
    for (const auto &[code, force] :
         {std::pair{"en-US", false}, {"en-US", true}, {"te-ST", false}, {"xx-XX", false}, {"sv-SE", false}}) {
        settings().changeUserLanguage(code, force);
        settle();
    }
    EXPECT_EQ(sent("set_role_languagecode"), (ValueList{"en-US", "te-ST", "en-US", "sv-SE"}));
    EXPECT_EQ(localized("Home"), "Hem");
}

TEST_F(SettingsControllerJourney, ATraineeMayChangeTheNameButHasNoAddress)
{
    signIn("trainee");
    QStringList saved;

    settings().changeUserName("Robin", window(), [&] { saved << "name"; });
    settings().changeUserEmail("robin@example.org", window(), [&] { saved << "email"; });

    // This check also settles, so the callbacks have had their chance to run before the list is
    // compared.
    EXPECT_TRUE(sent("set_role_email").isEmpty());
    EXPECT_EQ(saved, QStringList{"name"});
}

TEST_F(SettingsControllerJourney, TheSchemeAndTheIconComeBackWithTheirUserOnly)
{
    const ColorStyleVO chosen = changedScheme(ColorStyles::PURPLE_STYLE);
    signIn("coach");
    settings().setCustomUserIcon(transparentPng());
    settings().changeColorScheme(chosen);
    // The input is blocked from the call itself until the change has finished.
    EXPECT_TRUE(isShown("inputBlocker"));
    settle();
    EXPECT_FALSE(isShown("inputBlocker"));
    IMainController::instance()->logout();

    signIn("svensk");
    EXPECT_TRUE(user().image().isNull());
    EXPECT_NE(Theme::schemeName(), QString(chosen.name));
    IMainController::instance()->logout();

    signIn("coach");
    EXPECT_EQ(Theme::schemeName(), QString(chosen.name));
    // The transparent picture comes back on white.
    EXPECT_EQ(user().image().pixelColor(0, 0), QColor(Qt::white));

    // Bytes that are no picture leave the earlier icon in place and are noted in the log.
    settings().setCustomUserIcon("no picture");
    EXPECT_FALSE(user().image().isNull());
    EXPECT_TRUE(logText().contains("An error occured when loading image!"));

    settings().setDefaultUserIcon();
    EXPECT_TRUE(user().image().isNull());
    // The stored bytes must go as well, or the icon would return at the next sign-in.
    EXPECT_TRUE(StorageManager::instance()->getUserSettings("coach").iconByteArray.isEmpty());
}

TEST_F(SettingsControllerJourney, ALogoutOvertakesASchemeChange)
{
    const ColorStyleVO chosen = changedScheme(ColorStyles::PURPLE_STYLE);
    signIn("coach");

    settings().changeColorScheme(chosen);
    // There is no settle() before the logout, so the change is still under way. It must neither be
    // applied afterwards nor leave the input blocked.
    IMainController::instance()->logout();
    settle();

    EXPECT_NE(Theme::schemeName(), QString(chosen.name));
    EXPECT_FALSE(isShown("inputBlocker"));
}
