#include "session/business/commands/GetStringsCommand.h"

#include "base/consts/AppConsts.h"
#include "base/platform/Platform.h"
#include "base/reflections/TransformerUtil.h"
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
    // An answer without a single text would replace the table in force, here and in the file, with nothing.
    QHash<QString, QString> table = CollectionUtils::convertTextDictionary(rows);
    if (table.isEmpty())
        throw MappingError("The answer holds no texts.");
    onSuccess(std::move(table));

    const QString path = FileUtil::storagePath(AppConsts::LAST_LANG_FILE);
    StorageManager::instance()->saveDataToFile(path, rows);
    Platform::excludeFromBackup(path);
}
