#pragma once

#include "ui/widgets/grid/MobileGridComponentColumn.h"

#include <QAbstractListModel>

#include <optional>

/// The grid's own sorted view of its caller's records. A row's cells are worked out only when it comes into view.
class GridRowModel : public QAbstractListModel
{
public:
    struct Sort
    {
        MobileGridComponentColumn column;
        bool descending = false;
    };

    const QList<MobileGridComponentColumn> &columns() const { return m_columns; }
    void setColumns(QList<MobileGridComponentColumn> columns);

    const ValueList &records() const { return m_records; }
    void setRecords(ValueList records);
    /// Keeps the row where it stands, whatever the sort would make of it.
    void replaceRecord(int recordIndex, Value record);

    const std::optional<Sort> &sortInForce() const { return m_sort; }
    void setSort(std::optional<Sort> sort);

    /// From a row's position to its record's index in the caller's list, and back; -1 for none.
    int recordIndexAt(int position) const { return m_order.value(position, -1); }
    int positionOf(int recordIndex) const { return int(m_order.indexOf(recordIndex)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reorder();
    void announceNewCells();

    QList<MobileGridComponentColumn> m_columns;
    ValueList m_records;
    std::optional<Sort> m_sort;
    QList<int> m_order;
};
