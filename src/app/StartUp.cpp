/*
 * Carries state from the last run out of `StorageManager` into the session's model and the
 * interface, with a default where nothing usable is stored. The steps are separate calls that
 * share only those singletons, so their order is up to the caller: `setupColorScheme` reads the
 * credentials that `restoreCredentials` puts into `MainModel`, and has to come after it.
 */
#include "app/StartUp.h"

#include "base/consts/AppConsts.h"
#include "base/storage/FileUtil.h"
#include "base/storage/StorageManager.h"
#include "base/util/CollectionUtils.h"
#include "base/util/Logger.h"
#include "session/model/MainModel.h"
#include "session/model/ProductType.h"
#include "ui/theme/ColorStyleController.h"

#include <QFile>

namespace StartUp {

QString getLastLanguage()
{
    const QString stored = StorageManager::instance()->getLanguage();
    return stored.isEmpty() ? AppConsts::DEFAULT_LANGUAGE_CODE : stored;
}

bool restoreStrings()
{
    const QString path = FileUtil::storagePath(AppConsts::LAST_LANG_FILE);
    const Value rows = QFile::exists(path) ? StorageManager::instance()->readObjectFromFile(path) : Value();
    // Covers a missing file, which gives an empty `Value`, as well as content of another kind; the
    // model's strings then stay as they were.
    if (!rows.isList())
        return false;
    Logger::logDebug("Set strings");
    MainModel::instance()->setStringResources(CollectionUtils::convertTextDictionary(rows));
    return true;
}

void restoreCredentials()
{
    MainModel::instance()->setCredentials(
        StorageManager::instance()->getUserCreds(AppConsts::SAVED_LAST_CREDS_SO_LOCAL_NAME));
}

void restoreLastProduct()
{
    MainModel::instance()->setLastProductType(
        StorageManager::instance()->getLastLaunchedProductType().value_or(ProductType::OTHER));
}

void setupColorScheme()
{
    const QString userName = MainModel::instance()->credentials().userName;
    ColorStyleController::instance()->applyColorStyleById(
        StorageManager::instance()->getUserSettings(userName).colorSchemeId);
}

void updateAppVersion()
{
    StorageManager *storage = StorageManager::instance();
    const QString lastVersion = storage->getLastAppVersion();
    Logger::logDebug("Last app version: " + lastVersion + "\n Current app version: " + AppConsts::APP_VERSION);
    if (lastVersion != AppConsts::APP_VERSION) {
        Logger::logDebug("The app version has changed: removing the cached training module");
        storage->deleteFileByPath(AppConsts::TRAINING_APP_LOCAL_PATH);
    }
    // Stored only after the deletion: if the app stops in between, the versions still differ at
    // the next start and the deletion is done again.
    storage->setLastAppVersion(AppConsts::APP_VERSION);
}

} // namespace StartUp
