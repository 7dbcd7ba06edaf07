/*
 * Fills each enlarged chart from its small one as the dialog gets its data; a null source leaves
 * the chart as built. The constructors hand a new chart to the base, which owns it, and keep a
 * typed pointer for settings that RecordChart lacks.
 */
#include "charts/popup/ChartPopups.h"

#include "session/model/MainModel.h"

ColumnChartPopup::ColumnChartPopup(ColumnChart *chart)
    : RangedChartPopup(chart)
    , m_gamesGraph(chart)
{
}

void ColumnChartPopup::setExtData(const ColumnChart *source)
{
    if (!source)
        return;
    m_gamesGraph->setAdditionalYFieldName(source->additionalYFieldName());
    setGraphData(*source);
}

TrainingTimeChartPopup::TrainingTimeChartPopup()
    : ColumnChartPopup(new TrainingTimeChart)
{
}

GameGraphPopup::GameGraphPopup()
    : RangedChartPopup(new GameChart)
{
}

void GameGraphPopup::setExtData(const GameChart *source)
{
    if (source)
        setGraphData(*source);
}

ZRTGraphPopup::ZRTGraphPopup(LineChart *chart)
    : ChartPopup(chart)
    , m_ZRTGraph(chart)
{
}

void ZRTGraphPopup::setExtData(const LineChart *source)
{
    if (!source)
        return;
    copyFrom(*source);
    m_ZRTGraph->setHighestValue(source->highestValue());
    m_ZRTGraph->setPopupTitle(source->graphTitle());
}

void ZRTGraphPopup::updateStrings()
{
    // Replaces the axis titles copied from the small chart with strings in the current language.
    const MainModel *model = MainModel::instance();
    m_ZRTGraph->setTitleX(model->getLocalizedString("trainingSessionAxis"));
    m_ZRTGraph->setTitleY(model->getLocalizedString("ZRTScoreAxisTitle"));
}
