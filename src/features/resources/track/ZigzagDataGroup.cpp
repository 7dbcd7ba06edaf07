/*
 * Offers the grid of the track as a list model whose rows are slots, read from left to right and
 * top to bottom. The cells themselves are kept in path order and getElementAt translates between
 * the two, so a new column count needs new tags but no new cells. The model owns its cells and
 * replaces them all when the resources change.
 */
#include "features/resources/track/ZigzagDataGroup.h"

namespace {

constexpr int CELL_ROLE = Qt::UserRole;

} // namespace

ZigzagDataGroup::ZigzagDataGroup(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ZigzagDataGroup::setColumnCount(int columns)
{
    // The layout divides by the column count, so values below one are refused.
    if (columns == m_columnCount || columns < 1)
        return;
    beginResetModel();
    m_columnCount = columns;
    tagCells();
    endResetModel();
    emit columnCountChange();
    emit rowCountChange();
}

void ZigzagDataGroup::setDataProvider(const ResourceList &resources)
{
    beginResetModel();
    qDeleteAll(m_cells);
    m_cells.clear();
    for (const std::shared_ptr<BaseResourceVO> &resource : resources)
        m_cells.append(new TrackElementItemRenderer(resource, this));
    // The tags depend on the total count, so they wait until the list is complete.
    tagCells();
    endResetModel();
    emit rowCountChange();
}

void ZigzagDataGroup::tagCells()
{
    for (int index = 0; index < m_cells.size(); ++index)
        m_cells[index]->setTags(ZigzagLayout::tagsOf(index, actualNumElements(), m_columnCount));
}

TrackElementItemRenderer *ZigzagDataGroup::getElementAt(int slot) const
{
    // An index past the end yields null: with 4 resources in 3 columns, slot 3 maps to place 5, a
    // filler, and slot 5 to place 3.
    return m_cells.value(ZigzagLayout::serpentine(slot, m_columnCount));
}

int ZigzagDataGroup::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : slotCount();
}

QVariant ZigzagDataGroup::data(const QModelIndex &index, int role) const
{
    if (role != CELL_ROLE || !checkIndex(index))
        return {};
    return QVariant::fromValue(getElementAt(index.row()));
}

QHash<int, QByteArray> ZigzagDataGroup::roleNames() const
{
    return {{CELL_ROLE, "cell"}};
}
