#pragma once

#include "base/platform/AppScope.h"
#include "base/reflections/EnumVO.h"
#include "base/storage/CredentialsVO.h"
#include "base/storage/EncryptedStore.h"
#include "base/storage/UserSettingsVO.h"

/// Everything that the app keeps on the device. A failure is logged and never stops the caller; what is missing or
/// of another type reads as nothing stored (for a text, a null `QString`).
class StorageManager : public Singleton<StorageManager>
{
public:
    QString getLastAppVersion() const;
    void setLastAppVersion(const QString &version);

    QString getLanguage() const;
    void setLanguage(const QString &code);

    QString getNoltServer() const;
    void setNoltServer(const QString &name);

    std::optional<EnumVO> getLastLaunchedProductType() const;
    void saveLastLaunchedProductType(const EnumVO &product);

    UserSettingsVO getUserSettings(const QString &userName) const;
    void saveUserSettings(const QString &userName, const UserSettingsVO &settings);

    /// The credentials under "last_creds", or under "user_creds_" and a user name; else empty ones.
    CredentialsVO getUserCreds(const QString &key);
    /// Saves under both keys.
    void saveUserCreds(const CredentialsVO &credentials);

    /// Deletes a file, or a folder with all in it, from the cache folder.
    void deleteFileByPath(const QString &relativePath);
    /// Writes a byte array as its bytes and any other value as AMF3. See `FileUtil` for paths.
    void saveDataToFile(const QString &path, const Value &data);
    Value readObjectFromFile(const QString &path) const;

private:
    friend class AppScope;
    StorageManager() = default;

    void forgetEarlierInstallation();

    EncryptedStore m_secrets;
};
