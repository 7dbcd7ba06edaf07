#pragma once

#include "charts/geometry/ChartScene.h"

/// Places each exercise's icon above its columns on the day's timeline.
class ExerciseIcons
{
public:
    void addColumn(int gameId, QRgb color, const QRectF &column);
    /// From left to right. No icon rises above `top`; an exercise without a picture has none.
    QList<ChartIconRenderer> createIcons(qreal canvasWidth, qreal top) const;

private:
    /// The span and the top of one exercise's columns.
    struct GraphRangeVO
    {
        int gameId;
        QRgb color;
        qreal xStart;
        qreal xEnd;
        qreal yOffset;

        qreal xPosition() const { return (xStart + xEnd) / 2; }
    };

    QList<GraphRangeVO> m_spans;
};
