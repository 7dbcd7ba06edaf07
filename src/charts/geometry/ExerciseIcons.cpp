/*
 * Gathers the columns of a day's timeline and then finds a place for the icon of each exercise.
 * `addColumn` records every column and widens the span of its exercise; `createIcons` reads both
 * lists without changing them. All columns must be added before the icons are made, since an icon
 * has to clear its neighbours' columns as well as its own.
 */
#include "charts/geometry/ExerciseIcons.h"

#include "ui/pictures/GamesIcons.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal SIZE = ChartIconRenderer::SIZE;
constexpr qreal CLEARANCE = 6;
/// An icon that would cover another rises by this much.
constexpr qreal LIFT = 40;

} // namespace

void ExerciseIcons::addColumn(int gameId, QRgb color, const QRectF &column)
{
    m_columns.append(column);
    const GraphRangeVO added{gameId, color, std::trunc(column.left()), std::trunc(column.right()), column.top()};
    const auto span = std::ranges::find(m_spans, gameId, &GraphRangeVO::gameId);
    if (span == m_spans.end()) {
        m_spans.append(added);
        return;
    }
    // Later columns only stretch the span and raise its top; the colour stays that of the
    // exercise's first column.
    span->xStart = std::min(span->xStart, added.xStart);
    span->xEnd = std::max(span->xEnd, added.xEnd);
    span->yOffset = std::min(span->yOffset, added.yOffset);
}

qreal ExerciseIcons::topOfColumnsUnder(qreal left, qreal right, qreal bottom) const
{
    qreal top = bottom;
    for (const QRectF &column : m_columns) {
        // Columns that merely touch the edge of the span do not count. A smaller y is higher up,
        // hence the minimum below.
        if (column.right() > left && column.left() < right)
            top = std::min(top, column.top());
    }
    return top;
}

QList<ChartIconRenderer> ExerciseIcons::createIcons(qreal canvasWidth) const
{
    QList<GraphRangeVO> spans = m_spans;
    spans.removeIf([](const GraphRangeVO &span) { return GamesIcons::PROVIDER_BIG(span.gameId).isEmpty(); });
    // The steps below compare neighbours only, so they rely on this order.
    std::ranges::stable_sort(spans, {}, &GraphRangeVO::xPosition);

    // Of two icons closer than their width the second is lifted, unless the first already was.
    QList<bool> lifted;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        // With a size of 36 and middles at 100, 120 and 140, only the second is lifted. The third
        // is crowded too, but its neighbour is already out of the way.
        const bool crowded = i > 0 && spans[i].xPosition() - spans[i - 1].xPosition() < SIZE;
        lifted.append(crowded && !lifted.value(i - 1));
    }
    // Icons on one level that would still overlap move apart, as little as they can, and stay on the canvas.
    QList<qreal> lefts;
    for (const GraphRangeVO &span : std::as_const(spans))
        lefts.append(std::min(std::max(span.xPosition(), SIZE / 2), canvasWidth - SIZE / 2) - SIZE / 2);
    for (const bool level : {false, true}) {
        QList<qsizetype> row;
        for (qsizetype i = 0; i < spans.size(); ++i) {
            if (lifted[i] == level)
                row.append(i);
        }
        for (qsizetype k = 1; k < row.size(); ++k)
            lefts[row[k]] = std::max(lefts[row[k]], lefts[row[k - 1]] + SIZE);
        // The pass before pushed icons to the right, perhaps off the canvas; this one pulls them
        // back from the right edge. On a canvas of 100, lefts of 50 and 60 become 50 and 86, then
        // 28 and 64. If the row is too full, icons end up overlapping at 0 and the loop below
        // raises them.
        for (qsizetype k = row.size() - 1; k >= 0; --k) {
            const qreal rightmost = k + 1 < row.size() ? lefts[row[k + 1]] - SIZE : canvasWidth - SIZE;
            lefts[row[k]] = std::max(0.0, std::min(lefts[row[k]], rightmost));
        }
    }

    QList<ChartIconRenderer> icons;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const qreal left = lefts[i];
        // An icon wider than its exercise's columns keeps clear of its neighbours' columns too.
        const qreal resting = topOfColumnsUnder(left, left + SIZE, spans[i].yOffset) - CLEARANCE - SIZE;
        QRectF frame(left, resting - (lifted[i] ? LIFT : 0), SIZE, SIZE);
        // Only the height changes here, and the list of icons is finite, so the loop ends.
        while (std::ranges::any_of(icons, [&](const ChartIconRenderer &icon) { return icon.frame.intersects(frame); }))
            frame.translate(0, -LIFT);
        icons.append({frame, spans[i].gameId, spans[i].color});
    }
    return icons;
}

qreal ExerciseIcons::highestTop(const QList<ChartIconRenderer> &icons)
{
    // Starts at 0, so the result is negative only if an icon rises above the canvas, and 0 without
    // icons.
    qreal top = 0;
    for (const ChartIconRenderer &icon : icons)
        top = std::min(top, icon.frame.top());
    return top;
}
