#include "ui/components/paging/PageRowModel.h"

void PageRowModel::assign(const QList<Page> &pages)
{
    const int count = static_cast<int>(pages.size());
    if (count < rowCount()) {
        beginRemoveRows({}, count, rowCount() - 1);
        m_pages.resize(count);
        endRemoveRows();
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (m_pages[row] != pages[row]) {
            m_pages[row] = pages[row];
            emit dataChanged(index(row), index(row));
        }
    }
    if (count > rowCount()) {
        beginInsertRows({}, rowCount(), count - 1);
        m_pages = pages;
        endInsertRows();
    }
}

int PageRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_pages.size());
}

QVariant PageRowModel::data(const QModelIndex &index, int role) const
{
    const Page page = m_pages.value(index.row());
    switch (role) {
    case ViewRole:
        return QVariant::fromValue(page.view.data());
    case PositionRole:
        return page.position;
    case OpacityRole:
        return page.opacity;
    default:
        return {};
    }
}

QHash<int, QByteArray> PageRowModel::roleNames() const
{
    return {{ViewRole, "page"}, {PositionRole, "position"}, {OpacityRole, "pageOpacity"}};
}
