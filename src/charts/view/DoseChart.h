#pragma once

#include "charts/geometry/ChartLayouts.h"
#include "charts/view/BaseChart.h"

/// The small chart of one exercise's trials on one day, by their numbers.
class DoseChart : public BaseChart
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a tile")

public:
    explicit DoseChart(QObject *parent = nullptr)
        : BaseChart(parent)
    {
        setCanvasPaddings(TILE_PADDINGS);
    }

    void setDataProvider(const QList<SessionVO> &trials)
    {
        m_trials = trials;
        redraw();
    }

private:
    ChartScene drawData(const ChartFrame &frame) const override { return ChartLayouts::trials(m_trials, frame); }

    QList<SessionVO> m_trials;
};
