/*
 * Shows records through a list of indices, so sorting leaves the records themselves in place.
 * `m_order` maps a row to a record: with {2, 0, 1}, row 0 shows record 2. Whatever replaces the
 * records or the sort must call `reorder` before views read again, while new columns only change
 * the cells.
 */
#include "ui/widgets/grid/GridRowModel.h"

#include <numeric>

namespace {

/// One text for each column: the cell's own, or its picture key.
constexpr int CELLS_ROLE = Qt::UserRole;

} // namespace

void GridRowModel::setColumns(QList<MobileGridComponentColumn> columns)
{
    m_columns = std::move(columns);
    announceNewCells();
}

void GridRowModel::setRecords(ValueList records)
{
    beginResetModel();
    m_records = std::move(records);
    // Has to happen within the reset, as the old indices may not fit the new records.
    reorder();
    endResetModel();
}

void GridRowModel::replaceRecord(int recordIndex, Value record)
{
    if (recordIndex < 0 || recordIndex >= m_records.size())
        return;
    m_records[recordIndex] = std::move(record);
    // The index is the caller's, so the row that shows the record must be looked up.
    const QModelIndex row = index(positionOf(recordIndex));
    emit dataChanged(row, row);
}

void GridRowModel::setSort(std::optional<Sort> sort)
{
    m_sort = std::move(sort);
    reorder();
    // The number of rows is unchanged, so new cells are enough and no reset is needed.
    announceNewCells();
}

int GridRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

QVariant GridRowModel::data(const QModelIndex &index, int role) const
{
    if (role != CELLS_ROLE || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};

    const Value &record = m_records.at(m_order.at(index.row()));
    QStringList cells;
    // A column's icon function takes the place of its text.
    for (const MobileGridComponentColumn &column : m_columns)
        cells.append(column.iconFunction ? column.iconFunction(record, column.dataField) : column.cellText(record));
    return cells;
}

QHash<int, QByteArray> GridRowModel::roleNames() const
{
    return {{CELLS_ROLE, "cells"}};
}

void GridRowModel::reorder()
{
    if (m_sort) {
        m_order = m_sort->column.sortedOrder(m_records, m_sort->descending);
    } else {
        m_order.resize(m_records.size());
        std::iota(m_order.begin(), m_order.end(), 0);
    }
}

void GridRowModel::announceNewCells()
{
    // An empty grid has no first or last row to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}
