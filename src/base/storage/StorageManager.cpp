/*
 * Keeps preferences in `SharedObjectManager`, credentials in the encrypted `m_secrets`, and other
 * data in files at given paths. Preferences are read through helpers that check the stored type
 * and turn a mismatch into nothing stored; records carry a class alias, written by `writeTyped`
 * and required by `readTyped`. Both credential calls first run `forgetEarlierInstallation`, so
 * secrets found without the marker file are wiped before they can be read or mixed with new ones.
 */
#include "base/storage/StorageManager.h"

#include "base/amf/Amf.h"
#include "base/consts/AppConsts.h"
#include "base/storage/FileUtil.h"
#include "base/storage/SharedObjectManager.h"
#include "base/util/Logger.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr QLatin1StringView LAST_APP_VERSION{"lastAppVersion"};
constexpr QLatin1StringView LAST_APP_LANGUAGE{"lastAppLanguage"};
constexpr QLatin1StringView NOLT_SERVER{"noltServer"};
constexpr QLatin1StringView LAST_PRODUCT_TYPE{"lastProductType"};
constexpr QLatin1StringView USER_SETTINGS{"userSettings"};

// These aliases are stored with the data and compared on reading, so changing one makes the
// records saved under it read as missing.
constexpr QLatin1StringView ENUM_ALIAS{"EnumVO"};
constexpr QLatin1StringView USER_SETTINGS_ALIAS{"UserSettingsVO"};

constexpr QLatin1StringView RESET_MARKER_FILE{"application-update.dat"};

QString readText(const QString &key)
{
    const Value value = SharedObjectManager::instance()->getProperty(key);
    // Without the check, a stored number 3 would come back as the text "3".
    return value.isString() ? value.toString() : QString();
}

Value readTyped(const QString &key, QLatin1StringView alias)
{
    const Value value = SharedObjectManager::instance()->getProperty(key);
    // `record()` is empty for a value of another type, so its class name is empty too and matches
    // no alias.
    return value.record().className() == alias ? value : Value();
}

void writeTyped(const QString &key, QLatin1StringView alias, Record record)
{
    record.setClassName(alias);
    SharedObjectManager::instance()->changeProperty(key, record);
}

/// Moves the credentials out of the store of the earlier training app, if they are those of `userName` (or of anyone,
/// when it is empty).
CredentialsVO takeOverOlderCredentials(const QString &userName)
{
    const QString key = "latestCredentials";
    KeyValueFile olderStore("user_data");
    const Value older = olderStore.getProperty(key);
    if (!older.isRecord() || (!userName.isEmpty() && older["username"].toString() != userName))
        return {};
    // `older` is a value of its own and outlives the deletion. The next call finds nothing here,
    // so the caller now holds the only copy.
    olderStore.deleteProperty(key);
    return {older["username"].toString(), older["password"].toString()};
}

void logFileFailure(const QString &path, bool isForbidden)
{
    const QString reason = isForbidden
                               ? "The application does not have the necessary permissions to create directory or file "
                               : "The directory or file did not exist and could not be created ";
    Logger::logDebug(reason + QUrl::fromLocalFile(path).toString());
}

} // namespace

QString StorageManager::getLastAppVersion() const
{
    return readText(LAST_APP_VERSION);
}

void StorageManager::setLastAppVersion(const QString &version)
{
    SharedObjectManager::instance()->changeProperty(LAST_APP_VERSION, version);
}

QString StorageManager::getLanguage() const
{
    return readText(LAST_APP_LANGUAGE);
}

void StorageManager::setLanguage(const QString &code)
{
    SharedObjectManager::instance()->changeProperty(LAST_APP_LANGUAGE, code);
}

QString StorageManager::getNoltServer() const
{
    return readText(NOLT_SERVER);
}

void StorageManager::setNoltServer(const QString &name)
{
    SharedObjectManager::instance()->changeProperty(NOLT_SERVER, name);
}

std::optional<EnumVO> StorageManager::getLastLaunchedProductType() const
{
    const Value stored = readTyped(LAST_PRODUCT_TYPE, ENUM_ALIAS);
    if (stored.isNull())
        return std::nullopt;
    return EnumVO{stored["name"].toString(), stored["display"].toString(), stored["data"]};
}

void StorageManager::saveLastLaunchedProductType(const EnumVO &product)
{
    writeTyped(LAST_PRODUCT_TYPE, ENUM_ALIAS,
               {{"name", product.name}, {"display", product.display}, {"data", product.data}});
}

UserSettingsVO StorageManager::getUserSettings(const QString &userName) const
{
    UserSettingsVO settings;
    settings.copyProperties(readTyped(USER_SETTINGS + userName, USER_SETTINGS_ALIAS));
    return settings;
}

void StorageManager::saveUserSettings(const QString &userName, const UserSettingsVO &settings)
{
    writeTyped(USER_SETTINGS + userName, USER_SETTINGS_ALIAS, settings.toRecord());
}

CredentialsVO StorageManager::getUserCreds(const QString &key)
{
    forgetEarlierInstallation();
    if (const Value entry = m_secrets.getProperty(key); entry.isRecord())
        return TransformerUtil::convert<CredentialsVO>(entry);

    const QLatin1StringView prefix = AppConsts::SAVED_USER_CREDS_SO_LOCAL_NAME;
    // For "user_creds_u1" the older store must hold the user "u1"; for "last_creds" the name is
    // empty, and whoever is stored there is accepted.
    return takeOverOlderCredentials(key.startsWith(prefix) ? key.sliced(prefix.size()) : QString());
}

void StorageManager::saveUserCreds(const CredentialsVO &credentials)
{
    forgetEarlierInstallation();
    const Value entry = credentials.toRecord();
    // Each of these calls rewrites the file, so an app killed between them has the user's own
    // entry saved and the last one as it was.
    m_secrets.changeProperty(AppConsts::SAVED_USER_CREDS_SO_LOCAL_NAME + credentials.userName, entry);
    m_secrets.changeProperty(AppConsts::SAVED_LAST_CREDS_SO_LOCAL_NAME, entry);
}

void StorageManager::deleteFileByPath(const QString &relativePath)
{
    const std::optional<QString> path = FileUtil::resolvePath(relativePath);
    if (!path) {
        Logger::logError("Refused to delete outside the cache folder:", relativePath);
        return;
    }

    const QFileInfo file(*path);
    // `exists` follows links, so a link whose target is gone needs the second test to be deleted
    // too.
    if (!file.exists() && !file.isSymLink())
        return;
    // `isDir` follows links as well. A link to a folder is removed as a file, which leaves the
    // folder's contents alone.
    const bool isFolder = file.isDir() && !file.isSymLink();
    if (!(isFolder ? QDir(*path).removeRecursively() : QFile::remove(*path)))
        Logger::logError("Could not delete", *path);
}

void StorageManager::saveDataToFile(const QString &path, const Value &data)
{
    // `replaceFile` gives a value only on failure. The folder then picks the message: one that
    // exists but cannot be written to is a matter of permissions, and anything else counts as not
    // created.
    if (FileUtil::replaceFile(path, data.isBytes() ? data.bytes() : Amf::encodeValue(data))) {
        const QFileInfo folder(QFileInfo(path).path());
        logFileFailure(path, folder.isDir() && !folder.isWritable());
    }
}

Value StorageManager::readObjectFromFile(const QString &path) const
{
    try {
        return Amf::decodeValue(FileUtil::readFile(path).value_or(QByteArray()));
    } catch (const AmfError &) {
        const QFileInfo file(path);
        logFileFailure(path, file.exists() && !file.isReadable());
        return {};
    }
}

/// An installation without the marker is new, and must not use the secrets that an earlier one left behind.
void StorageManager::forgetEarlierInstallation()
{
    const QString marker = FileUtil::storagePath(RESET_MARKER_FILE);
    if (QFile::exists(marker))
        return;
    // Clearing comes before the marker. If the app is killed between the two, the next call clears
    // again; the other order would let the old secrets through.
    m_secrets.clearAllData();
    // The marker is a file of no bytes; only its existence counts.
    saveDataToFile(marker, QByteArray());
}
