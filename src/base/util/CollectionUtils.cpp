/*
 * Skips rows without a name, lets the last of repeated names win, and gives an empty table for
 * anything but a list.
 */
#include "base/util/CollectionUtils.h"

QHash<QString, QString> CollectionUtils::convertTextDictionary(const Value &rows)
{
    QHash<QString, QString> table;
    for (const Value &row : rows.list()) {
        if (const QString name = row["name"].toString(); !name.isEmpty())
            table.insert(name, row["translated"].toString().replace('\n', ' '));
    }
    return table;
}
