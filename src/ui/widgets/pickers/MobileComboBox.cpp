/*
 * Holds a list of items and the one chosen from it. The choice is kept as a copy of the item, not
 * as an index, so it outlives a change of list, and selectedIndex() looks it up anew. Picks by the
 * user and by code end in select(), which drops any slide under way before it signals. A tapped
 * row is first kept in m_slidingIndex, so that the band can show it before it becomes the choice.
 */
#include "ui/widgets/pickers/MobileComboBox.h"

#include <utility>

MobileComboBox::MobileComboBox(QObject *parent)
    : DropDown(parent)
{
}

void MobileComboBox::setDataProvider(QList<ComboItem> items)
{
    cancelSlide();
    m_slidingIndex.reset();
    m_items = std::move(items);
    // The same choice may come back with another label, as after a change of language.
    if (const auto same = itemAt(selectedIndex()))
        m_selected = same;
    emit dataProviderChanged();

    // The exchange empties m_pendingIndex, so only the first list makes a selection here; later
    // ones get -1, which matches no item.
    if (const auto first = itemAt(std::exchange(m_pendingIndex, std::nullopt).value_or(-1)))
        setSelectedItem(first);
    emit displayChanged();
}

void MobileComboBox::setSelectedItem(const std::optional<ComboItem> &item)
{
    if (item != m_selected)
        select(item);
}

void MobileComboBox::setSelectedData(const Value &data)
{
    // The probe has only data, which is enough for ComboItem's comparison; unknown data gives -1
    // and clears the selection.
    setSelectedItem(itemAt(int(m_items.indexOf(ComboItem{.data = data}))));
}

int MobileComboBox::selectedIndex() const
{
    return m_selected ? int(m_items.indexOf(*m_selected)) : -1;
}

void MobileComboBox::setSelectedIndex(int index)
{
    if (m_pendingIndex)
        m_pendingIndex = index;
    else
        setSelectedItem(itemAt(index));
}

void MobileComboBox::setListHeightInLines(int fewest, int most)
{
    m_minLines = fewest;
    m_maxLines = most;
    emit dataProviderChanged();
}

QString MobileComboBox::label() const
{
    return m_selected && !m_selected->label.isEmpty() ? m_selected->label : title();
}

QStringList MobileComboBox::labels() const
{
    QStringList labels;
    std::ranges::transform(m_items, std::back_inserter(labels), &ComboItem::label);
    return labels;
}

QStringList MobileComboBox::icons() const
{
    QStringList icons;
    std::ranges::transform(m_items, std::back_inserter(icons), &ComboItem::icon);
    return icons;
}

int MobileComboBox::requestedRowCount() const
{
    // One row fewer than there are items, within the limits: with 3 and 5, four items ask for 3
    // rows and ten for 5.
    return std::min(m_maxLines, std::max(m_minLines, int(m_items.size()) - 1));
}

int MobileComboBox::bandIndex() const
{
    return m_slidingIndex.value_or(std::max(selectedIndex(), 0));
}

void MobileComboBox::tapRow(int index)
{
    if (index == selectedIndex()) {
        cancelSlide();
        m_slidingIndex.reset();
        emit displayChanged();
        closeDropDown();
    } else if (const auto item = itemAt(index)) {
        m_slidingIndex = index;
        emit displayChanged();
        // Until this callback runs, selectedIndex() still gives the old row while bandIndex()
        // already gives the tapped one.
        afterSlide([this, item] {
            select(item);
            closeDropDown();
        });
    }
}

void MobileComboBox::spinTo(int index)
{
    // Spinning back to the chosen row still counts while a tapped row is sliding, as select() must
    // then cancel that slide.
    if (const auto item = itemAt(index); item && (index != selectedIndex() || m_slidingIndex))
        select(item);
}

std::optional<ComboItem> MobileComboBox::itemAt(int index) const
{
    if (index < 0 || index >= m_items.size())
        return std::nullopt;
    return m_items.at(index);
}

void MobileComboBox::select(const std::optional<ComboItem> &item)
{
    cancelSlide();
    m_slidingIndex.reset();
    m_selected = item;
    emit displayChanged();
    emit selectedItemChanged();
}
