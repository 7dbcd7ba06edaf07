#pragma once

#include "base/reflections/Value.h"
#include "ui/widgets/pickers/DropDown.h"

#include <optional>

/// One choice of a combo box.
struct ComboItem
{
    QString label;
    Value data;   ///< What the choice stands for. Items are told apart by it, or by their labels when they have none.
    QString icon; ///< A picture key.

    bool operator==(const ComboItem &other) const
    {
        return data == other.data && (!data.isUndefined() || label == other.label);
    }
};

/// A drop-down choice of one item, owned by a screen and shown by `MobileComboBoxSkin`.
class MobileComboBox : public DropDown
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString icon READ icon NOTIFY displayChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY dataProviderChanged)
    Q_PROPERTY(QStringList icons READ icons NOTIFY dataProviderChanged)
    Q_PROPERTY(int requestedRowCount READ requestedRowCount NOTIFY dataProviderChanged)
    Q_PROPERTY(int bandIndex READ bandIndex NOTIFY displayChanged)

public:
    explicit MobileComboBox(QObject *parent = nullptr);

    const QList<ComboItem> &dataProvider() const { return m_items; }
    /// The first list selects its first item, unless another index (or -1) was asked for before. Later lists keep the
    /// selection.
    void setDataProvider(QList<ComboItem> items);

    const std::optional<ComboItem> &selectedItem() const { return m_selected; }
    void setSelectedItem(const std::optional<ComboItem> &item);
    /// Undefined while nothing is selected.
    Value selectedData() const { return m_selected ? m_selected->data : Value(); }
    /// Selects the item with that data, or nothing.
    void setSelectedData(const Value &data);
    int selectedIndex() const;
    /// An index outside the list selects nothing.
    void setSelectedIndex(int index);

    void setListHeightInLines(int fewest, int most);

    QString label() const override;
    QString icon() const { return m_selected ? m_selected->icon : QString(); }
    QStringList labels() const;
    QStringList icons() const;
    int requestedRowCount() const;
    /// The row that stands in the list's selection band.
    int bandIndex() const;

    /// A tap picks the row and closes the list; a spin picks it and leaves the list open.
    Q_INVOKABLE void tapRow(int index);
    Q_INVOKABLE void spinTo(int index);

signals:
    /// After any pick by the user, and when code selects another item.
    void selectedItemChanged();
    void dataProviderChanged();

private:
    std::optional<ComboItem> itemAt(int index) const;
    void select(const std::optional<ComboItem> &item);

    QList<ComboItem> m_items;
    std::optional<ComboItem> m_selected;
    std::optional<int> m_pendingIndex = 0; ///< Until the first list.
    std::optional<int> m_slidingIndex;
    int m_minLines = 3;
    int m_maxLines = 5;
};
