/*
 * Shows one grid record as a table and reports a tap as the row behind it. The rows and the
 * records given to the grid are built in the same order, so a record index finds its row.
 */
#include "features/reports/view/TrendsGridView.h"

TrendsGridView::TrendsGridView(QObject *parent)
    : BaseDataView(parent)
{
    setScaleContent(false);
    setData(&m_gridData);
    m_grid.setRefusesUniformSort(true);
    connect(&m_grid, &MobileGridComponent::itemClick, this, [this](int recordIndex) {
        // An index outside the current rows is dropped.
        if (recordIndex >= 0 && recordIndex < m_rows.size())
            emit itemClick(m_rows.at(recordIndex));
    });
}

void TrendsGridView::reset()
{
    m_grid.setDefaultSortColumnIndex(0);
    m_grid.setColumns({});
    m_grid.clearDataProvider();
    m_rows.clear();
}

void TrendsGridView::commitData()
{
    m_rows = m_gridData.getData();
    ValueList records;
    records.reserve(m_rows.size());
    for (const TrendRowVO &row : std::as_const(m_rows))
        records.append(row.toGridRecord());
    m_grid.setColumns(m_gridData.headers());
    m_grid.setDataProvider(std::move(records));
}
