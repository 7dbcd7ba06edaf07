#pragma once

#include "features/reports/vo/TrendsGridVO.h"
#include "ui/view/BaseDataView.h"
#include "ui/widgets/grid/MobileGridComponent.h"

/// One page of the reports screen: a sortable grid of accounts, coaches or trainings. It keeps one grid record for
/// its life, which the screen resets before each request and fills by copying a level's grid into it.
class TrendsGridView : public BaseDataView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reports screen")
    Q_PROPERTY(MobileGridComponent *grid READ grid CONSTANT)

public:
    explicit TrendsGridView(QObject *parent = nullptr);

    TrendsGridVO *gridData() { return &m_gridData; }
    MobileGridComponent *grid() { return &m_grid; }
    /// The nodes that the rows show, in the record's order.
    const QList<TrendRowVO> &rows() const { return m_rows; }

    void resetSelection() { m_grid.setSelectedIndex(-1); }
    /// Empties the grid and forgets its sort.
    void reset();

signals:
    /// The user tapped a row that was not selected.
    void itemClick(const TrendRowVO &row);

protected:
    void commitData() override;
    // The screen has a spinner of its own.
    void showActivityIndicator() override {}
    void hideActivityIndicator() override {}

private:
    TrendsGridVO m_gridData{this};
    MobileGridComponent m_grid{this};
    QList<TrendRowVO> m_rows;
};
