/*
 * Changes the logged-in user's settings along two paths. Name, address, language and time zone go
 * out as commands; language and zone are also set on the user object at once, without waiting for
 * the answer. Colour scheme and icon are written to the user's device record, which is stored
 * under the login name. applyUserSettingsLocal opens the second path by reading that record from
 * storage and attaching it to the user.
 */
#include "features/account/controller/SettingsController.h"

#include "base/consts/AppConsts.h"
#include "base/storage/StorageManager.h"
#include "base/util/Logger.h"
#include "base/util/MeasureUtil.h"
#include "features/account/TestLanguage.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/MainModel.h"
#include "session/model/UserRoleType.h"
#include "session/vo/BaseUserVO.h"
#include "session/vo/SettingsVO.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/UIController.h"
#include "ui/theme/ColorStyleController.h"
#include "ui/theme/ColorStyles.h"

#include <QImage>
#include <QPainter>

namespace {

std::shared_ptr<BaseUserVO> currentUser()
{
    return MainModel::instance()->user();
}

/// Null until the logged-in user's record has been loaded.
UserSettingsVO *deviceRecord()
{
    const auto user = currentUser();
    // Points into the user's own record, so a write through it changes what the user holds. Fetch
    // it anew after any wait rather than keep it: it dies with the user.
    return user && user->userSettings ? &*user->userSettings : nullptr;
}

/// The key is the name as it was typed at login, not the server's spelling.
QString loginName()
{
    return MainModel::instance()->credentials().userName;
}

void save(const UserSettingsVO &record)
{
    StorageManager::instance()->saveUserSettings(loginName(), record);
}

QImage onWhite(const QImage &picture)
{
    QImage opaque(picture.size(), QImage::Format_RGB32);
    // A new QImage has uninitialized pixels and RGB32 has no transparency, so the white must be
    // laid down before the picture is drawn over it.
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    return opaque;
}

} // namespace

SettingsController::SettingsController()
{
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, [this] { m_schemeChange.reset(); });
}

void SettingsController::changeUserName(const QString &name, const QObject *context,
                                        const std::function<void()> &onSaved, const std::function<void()> &onFailed)
{
    if (!currentUser())
        return;
    Logger::logDebug("Changing user name");
    // A dropped command calls onFailed as well, so a caller that waits for an outcome hears of
    // that one too.
    Commands::runEvent(CommandEvent::SET_USER_NAME, name,
                       {.context = context, .success = onSaved, .fault = onFailed, .dropped = onFailed});
}

void SettingsController::changeUserEmail(const QString &email, const QObject *context,
                                         const std::function<void()> &onSaved, const std::function<void()> &onFailed)
{
    if (const auto user = currentUser(); !user || user->roleType() != UserRoleType::COACH)
        return;
    Logger::logDebug("Changing user email");
    Commands::runEvent(CommandEvent::SET_USER_EMAIL, email,
                       {.context = context, .success = onSaved, .fault = onFailed, .dropped = onFailed});
}

void SettingsController::changeUserLanguage(const QString &langCode, bool force, const QObject *context,
                                            std::function<void()> onStringsLoaded,
                                            std::function<void()> onStringsFailed)
{
    const auto user = currentUser();
    // With "en" set, asking for "en" again stops here, and neither handler is called. With force
    // the same request goes through and loads the strings once more.
    if (!user || (!force && user->language() && user->language()->langCode == langCode))
        return;

    Logger::logDebug("Changing user language");
    const LanguageVO language =
        langCode == TEST_LANGUAGE_CODE ? LanguageVO(langCode) : MainModel::instance()->getLanguageByCode(langCode);
    user->setLanguage(language);
    Commands::runEvent(CommandEvent::SET_USER_LANGUAGE, language.langCode);
    IMainController::instance()->loadStrings(language.langCode, context, std::move(onStringsLoaded),
                                             std::move(onStringsFailed));
}

void SettingsController::changeUserTimezone(int zoneId, bool send)
{
    const auto user = currentUser();
    if (!user || user->timeZoneId == zoneId)
        return;
    // With send false the zone is only noted on the user, which suits a value that came from the
    // server in the first place.
    if (send)
        Commands::runEvent(CommandEvent::SET_USER_TIMEZONE, zoneId);
    user->timeZoneId = zoneId;
}

void SettingsController::applyUserSettingsLocal(const SettingsVO &settings)
{
    const auto user = currentUser();
    if (!user)
        return;

    Logger::logDebug("Apply user settings");
    user->applySettings(settings);
    changeUserTimezone(settings.timeZoneId, false);
    const UserSettingsVO record = StorageManager::instance()->getUserSettings(loginName());
    // Attached before the signal goes out, so that a listener that looks at the user finds the
    // same record as the one it is handed.
    user->userSettings = record;
    emit deviceSettingsLoaded(record);
    setUserImage(record);
}

void SettingsController::changeColorScheme(const ColorStyleVO &scheme)
{
    // Leaves before the spinner is shown: without a record, or with the scheme that is already in
    // use, there is nothing to wait for.
    if (const UserSettingsVO *record = deviceRecord(); !record || record->colorSchemeId == scheme.id)
        return;
    UIController::instance()->showApplicationSpinner();
    // The wait gives the spinner frames to appear in before the restyling starts.
    MeasureUtil::callAfterFourFrames(m_schemeChange.renew(), [this, scheme] { applyColorScheme(scheme); });
}

void SettingsController::applyColorScheme(const ColorStyleVO &scheme)
{
    // Looked up again because the user may have logged out during the four frames; a pointer from
    // changeColorScheme could be dangling by now.
    if (UserSettingsVO *record = deviceRecord()) {
        ColorStyleController::instance()->applyColorStyle(scheme);
        record->colorSchemeId = scheme.id;
        save(*record);
    }
    // Stands outside the condition, so the spinner is taken down even if the record has gone and
    // no scheme was applied.
    MeasureUtil::callAfterFourFrames(m_schemeChange.context(),
                                     [] { UIController::instance()->hideIdleApplicationSpinner(); });
}

void SettingsController::setCustomUserIcon(const QByteArray &png)
{
    if (UserSettingsVO *record = deviceRecord()) {
        // The record keeps the bytes as they were given; flattening in setUserImage affects only
        // the picture that is shown.
        record->iconByteArray = png;
        setUserImage(*record);
        save(*record);
    }
}

void SettingsController::setDefaultUserIcon()
{
    if (UserSettingsVO *record = deviceRecord()) {
        record->iconByteArray.clear();
        // Cleared directly, because setUserImage returns early on an empty icon and would leave
        // the old picture standing. The user cannot be null here, since its record was just found.
        currentUser()->setImage({});
        save(*record);
    }
}

void SettingsController::setUserImage(const UserSettingsVO &record)
{
    const auto user = currentUser();
    if (!user || record.iconByteArray.isEmpty())
        return;

    const QImage picture = QImage::fromData(record.iconByteArray);
    if (picture.isNull())
        Logger::logError("An error occured when loading image!");
    else
        user->setImage(AppConsts::IS_MOBILE() ? picture : onWhite(picture));
}
