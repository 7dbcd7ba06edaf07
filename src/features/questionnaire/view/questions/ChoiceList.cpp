/*
 * Hands the rows of a ticking question to QML under named roles. A tap changes nothing here: it
 * goes out as selectionChange with the state the row would take, and the view that owns the list
 * updates its own data and passes a whole new set of rows to setRows.
 */
#include "features/questionnaire/view/questions/ChoiceList.h"

namespace {

enum Role { LabelRole = Qt::UserRole, SelectedRole, UsableRole, OldSelectionRole };

} // namespace

void ChoiceList::setRows(QList<Row> rows)
{
    // The model is reset when the number of rows changes. With the same number, dataChanged lets
    // the existing delegates stay and read the new values. An empty list after an empty one sends
    // nothing, as there is no first or last index to name.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    } else if (!rows.isEmpty()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(rowCount() - 1));
    }
}

void ChoiceList::toggle(int index)
{
    if (index >= 0 && index < rowCount() && m_rows.at(index).usable)
        emit selectionChange(index, !m_rows.at(index).selected);
}

int ChoiceList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ChoiceList::data(const QModelIndex &index, int role) const
{
    // A row out of range, such as the -1 of an invalid index, reads as a default Row.
    const Row row = m_rows.value(index.row());
    switch (role) {
    case LabelRole:
        return row.label;
    case SelectedRole:
        return row.selected;
    case UsableRole:
        return row.usable;
    case OldSelectionRole:
        return row.oldSelection;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChoiceList::roleNames() const
{
    return {
        {LabelRole, "label"}, {SelectedRole, "selected"}, {UsableRole, "usable"}, {OldSelectionRole, "oldSelection"}};
}
