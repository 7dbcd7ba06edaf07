#pragma once

#include "charts/view/ColumnChart.h"
#include "charts/view/LineChart.h"

#include <QObject>
#include <QQmlEngine>

class ExtendedTrainingInfo;

/// The five charts of a training that the statistics page and the progress report both show: the index, the
/// training time, and the progress indicator's score in each of its three tasks.
class TrainingCharts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a page")
    Q_PROPERTY(ColumnChart *indexGraph READ indexGraph CONSTANT)
    Q_PROPERTY(ColumnChart *timeGraph READ timeGraph CONSTANT)
    Q_PROPERTY(LineChart *memoryZRTGraph READ memoryZRTGraph CONSTANT)
    Q_PROPERTY(LineChart *instructionsZRTGraph READ instructionsZRTGraph CONSTANT)
    Q_PROPERTY(LineChart *mathZRTGraph READ mathZRTGraph CONSTANT)
    Q_PROPERTY(bool hasZRTData READ hasZRTData NOTIFY dataChanged)
    Q_PROPERTY(bool showZRTAddUpGraph READ showZRTAddUpGraph NOTIFY dataChanged)

public:
    /// On the statistics page a tap enlarges a chart, the progress charts show their best improvement, and the time
    /// chart's titles are in capitals. The report's charts only show.
    enum class Use { Statistics, Report };

    explicit TrainingCharts(Use use, QObject *parent = nullptr);

    ColumnChart *indexGraph() { return &m_indexGraph; }
    ColumnChart *timeGraph() { return &m_timeGraph; }
    LineChart *memoryZRTGraph() { return &m_memoryGraph; }
    LineChart *instructionsZRTGraph() { return &m_instructionsGraph; }
    LineChart *mathZRTGraph() { return &m_mathGraph; }
    bool hasZRTData() const { return m_hasZRTData; }
    bool showZRTAddUpGraph() const { return m_showZRTAddUpGraph; }

    void setData(const ExtendedTrainingInfo &info);
    void updateStrings();

signals:
    void dataChanged();

private:
    /// Each with its task.
    QList<std::pair<LineChart *, int>> zrtGraphs();

    const Use m_use;
    ColumnChart m_indexGraph{this};
    ColumnChart m_timeGraph{this};
    LineChart m_memoryGraph{this};
    LineChart m_instructionsGraph{this};
    LineChart m_mathGraph{this};
    bool m_hasZRTData = false;
    bool m_showZRTAddUpGraph = false;
};
