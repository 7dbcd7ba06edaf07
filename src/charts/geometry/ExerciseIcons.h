#pragma once

#include "charts/geometry/ChartScene.h"

/// Places each exercise's icon above its columns on the day's timeline, clear of every column under it and of the
/// other icons.
class ExerciseIcons
{
public:
    void addColumn(int gameId, QRgb color, const QRectF &column);
    /// From left to right; an exercise without a picture has none. An icon that would cover another rises by a step
    /// until it covers none, so the highest may lie above the columns' room: see `highestTop`.
    QList<ChartIconRenderer> createIcons(qreal canvasWidth) const;
    static qreal highestTop(const QList<ChartIconRenderer> &icons);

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

    /// The top of the tallest column under the span from `left` to `right`; none lies there: `bottom`.
    qreal topOfColumnsUnder(qreal left, qreal right, qreal bottom) const;

    QList<GraphRangeVO> m_spans;
    QList<QRectF> m_columns;
};
