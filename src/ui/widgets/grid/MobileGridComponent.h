#pragma once

#include "base/util/CallScope.h"
#include "ui/widgets/grid/GridRowModel.h"

#include <QFont>
#include <QPointer>
#include <QQuickItem>

/// The sortable table, owned by a screen and shown by `MobileGridComponentSkin`. It never reorders its caller's list:
/// a "position" counts rows as they are shown, a "record index" counts the caller's list.
class MobileGridComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList headers READ headers NOTIFY columnsChanged)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY dataProviderChanged)
    Q_PROPERTY(int markedColumn READ markedColumn NOTIFY markedColumnChanged)
    Q_PROPERTY(bool selectable READ selectable NOTIFY selectableChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool isInteractionEnabled READ isInteractionEnabled NOTIFY interactionEnabledChanged)

public:
    explicit MobileGridComponent(QObject *parent = nullptr);
    ~MobileGridComponent() override;

    const QList<MobileGridComponentColumn> &columns() const { return m_rows.columns(); }
    void setColumns(QList<MobileGridComponentColumn> columns);

    const ValueList &dataProvider() const { return m_rows.records(); }
    /// A new list is shown in the sort that is in force, with nothing selected.
    void setDataProvider(ValueList records);
    /// A record changed in the caller's list: its row shows the new one where it stands, and stays selected if it was.
    void replaceRecord(int recordIndex, Value record) { m_rows.replaceRecord(recordIndex, std::move(record)); }
    /// Empties the grid and drops its sort.
    void clearDataProvider();

    /// A new default sorts at once: by the column last sorted since the grid came on screen, else by this one.
    void setDefaultSortColumnIndex(int column);
    /// For reports: refuse to sort by a column in which every row shows the same text.
    void setRefusesUniformSort(bool refuses) { m_refusesUniformSort = refuses; }

    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    /// The selected row's position; -1 for none.
    int selectedIndex() const { return m_selectedPosition; }
    void setSelectedIndex(int position);
    int selectedRecordIndex() const { return m_rows.recordIndexAt(m_selectedPosition); }
    Value selectedItem() const { return dataProvider().value(selectedRecordIndex()); }
    /// Selects a record, and four frames later scrolls its row towards the middle.
    void setSelectedItem(int recordIndex);

    void ensureIndexIsVisible(int position);
    /// Where a row is in the coordinates of `target`; nothing when it is not in view.
    std::optional<QRectF> rowBounds(int position, const QQuickItem *target) const;

    bool isInteractionEnabled() const { return m_isInteractionEnabled; }
    void enableInteraction(bool enabled);

    QAbstractItemModel *rows() { return &m_rows; }
    QVariantList headers() const;
    bool hasRows() const { return m_rows.rowCount() > 0; }
    int markedColumn() const { return hasRows() ? m_markedColumn : -1; }

    /// A column title as it fits `width` in `font`: a word wider than that is cut short with a full stop, as an
    /// abbreviation is, so that no title needs a smaller type.
    Q_INVOKABLE static QString fittedTitle(const QString &title, const QFont &font, qreal width);

    /// The skin hands over its list view.
    Q_INVOKABLE void attach(QQuickItem *rowArea);
    Q_INVOKABLE void tapHeader(int column);
    Q_INVOKABLE void tapRow(int position);
    Q_INVOKABLE void stepSelection(int rows);

signals:
    /// The user has changed the selection.
    void itemClick(int recordIndex);
    /// A tap that changed nothing.
    void selectedRowTapped();
    /// The rows are about to be sorted.
    void sortChanging(int column);

    void columnsChanged();
    void dataProviderChanged();
    void markedColumnChanged();
    void selectableChanged();
    void selectedIndexChanged();
    void interactionEnabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requestSort(int column, bool descending);
    bool isSortRefused(int column) const;
    void markColumn(int column);
    void releaseSpinner();
    bool isInFront() const;
    void onStageChanged();
    double rowAreaProperty(const char *name) const;

    GridRowModel m_rows;
    QPointer<QQuickItem> m_rowArea;
    CallScope m_scrolling;
    int m_defaultSortColumn = 0;
    int m_currentSortColumn = -1;
    int m_markedColumn = -1;
    int m_selectedPosition = -1;
    bool m_selectable = true;
    bool m_refusesUniformSort = false;
    bool m_isInteractionEnabled = true;
    bool m_holdsSpinner = false;
};
