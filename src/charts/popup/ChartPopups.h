#pragma once

#include "base/consts/AppConsts.h"
#include "charts/popup/RangedChartPopup.h"
#include "charts/view/ColumnChart.h"
#include "charts/view/GameChart.h"
#include "charts/view/LineChart.h"
#include "ui/popup/PopupFactory.h"

// The four enlarged charts. The data of each is the small chart, which is read only as the dialog opens.

/// The enlarged index chart.
class ColumnChartPopup : public RangedChartPopup
{
    Q_OBJECT

public:
    using Data = const ColumnChart *;

    explicit ColumnChartPopup(ColumnChart *chart = new IndexChart);
    void setExtData(const ColumnChart *source);

private:
    ColumnChart *const m_gamesGraph;
};

/// The enlarged chart of the training time.
class TrainingTimeChartPopup : public ColumnChartPopup
{
    Q_OBJECT

public:
    TrainingTimeChartPopup();
};

/// The enlarged chart of an exercise's levels.
class GameGraphPopup : public RangedChartPopup
{
    Q_OBJECT

public:
    using Data = const GameChart *;

    GameGraphPopup();
    void setExtData(const GameChart *source);
};

/// The enlarged chart of a task's scores, which always shows the whole series.
class ZRTGraphPopup : public ChartPopup
{
    Q_OBJECT

public:
    using Data = const LineChart *;

    explicit ZRTGraphPopup(LineChart *chart = new LineChart);
    void setExtData(const LineChart *source);
    void updateStrings() override;

private:
    LineChart *const m_ZRTGraph;
};

/// Opens a chart's dialog beside the navigation panel. The chart is selected until the user closes the dialog.
///
///     enlargeChart(PopupTypes::TIME_GRAPH_POPUP, "Training Time Graph", &m_timeGraph);
template <typename Popup, typename Chart>
Popup *enlargeChart(PopupType<Popup> type, const QString &message, Chart *chart)
{
    chart->setSelected(true);
    Popup *popup = PopupFactory::instance()->showPopup(
        type, {.message = message, .extData = chart, .context = chart, .cancelHandler = [chart] {
                   chart->setSelected(false);
               }});
    popup->setMarginLeft(AppConsts::NAVIGATION_PANEL_WIDTH);
    return popup;
}
