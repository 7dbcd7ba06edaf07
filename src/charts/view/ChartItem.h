#pragma once

#include "charts/view/BaseChart.h"
#include "ui/components/PaintedItem.h"

#include <QPointer>

/// A painted item that shows a part of a chart.
class ChartItem : public PaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(BaseChart *chart READ chart WRITE setChart NOTIFY chartChanged)

public:
    using PaintedItem::PaintedItem;

    BaseChart *chart() const { return m_chart; }

    void setChart(BaseChart *chart)
    {
        if (m_chart)
            m_chart->disconnect(this);
        m_chart = chart;
        if (chart)
            follow(chart);
        emit chartChanged();
    }

signals:
    void chartChanged();

protected:
    /// Shows the chart as it is, and connects to the signals that change that.
    virtual void follow(BaseChart *chart) = 0;

private:
    QPointer<BaseChart> m_chart;
};
