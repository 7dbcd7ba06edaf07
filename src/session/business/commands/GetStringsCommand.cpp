#include "session/business/commands/GetStringsCommand.h"

#include "base/consts/AppConsts.h"
#include "base/platform/Platform.h"
#include "base/storage/FileUtil.h"
#include "base/storage/StorageManager.h"
#include "base/util/CollectionUtils.h"

GetStringsCommand::GetStringsCommand()
    : Command({.quiet = true})
{
}

void GetStringsCommand::execute()
{
    delegate([this](const Value &rows) { onStrings(rows); }).getStrings(data());
}

void GetStringsCommand::onStrings(const Value &rows)
{
    onSuccess(CollectionUtils::convertTextDictionary(rows));

    const QString path = FileUtil::storagePath(AppConsts::LAST_LANG_FILE);
    StorageManager::instance()->saveDataToFile(path, rows);
    Platform::excludeFromBackup(path);
}
