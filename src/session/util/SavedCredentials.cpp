#include "session/util/SavedCredentials.h"

#include "base/consts/AppConsts.h"
#include "base/storage/StorageManager.h"
#include "session/model/MainModel.h"

namespace SavedCredentials {

void saveCreds(bool save)
{
    CredentialsVO credentials = MainModel::instance()->credentials();
    credentials.save = save;
    MainModel::instance()->setCredentials(credentials);
    saveCredsLocal();
}

void saveCredsLocal()
{
    StorageManager::instance()->saveUserCreds(MainModel::instance()->credentials());
}

CredentialsVO getSavedCredentials(const QString &key)
{
    return StorageManager::instance()->getUserCreds(key);
}

CredentialsVO getSavedCredentialsForUser(const QString &userName)
{
    return getSavedCredentials(AppConsts::SAVED_USER_CREDS_SO_LOCAL_NAME + userName);
}

} // namespace SavedCredentials
