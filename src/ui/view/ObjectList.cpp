/*
 * Exposes a flat list of objects as a model with one row each, bracketing each change with the
 * begin and end calls that keep attached views in step.
 */
#include "ui/view/ObjectList.h"

void ObjectList::append(QObject *entry)
{
    beginInsertRows({}, rowCount(), rowCount());
    m_entries.append(entry);
    endInsertRows();
}

void ObjectList::remove(QObject *entry)
{
    const int row = int(m_entries.indexOf(entry));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

int ObjectList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ObjectList::data(const QModelIndex &index, int /*role*/) const
{
    // A row out of range gives a null pointer rather than failing.
    return QVariant::fromValue(m_entries.value(index.row()));
}

QHash<int, QByteArray> ObjectList::roleNames() const
{
    return {{Qt::UserRole, "entry"}};
}
