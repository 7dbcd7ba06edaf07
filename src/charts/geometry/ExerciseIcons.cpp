#include "charts/geometry/ExerciseIcons.h"

#include "ui/pictures/GamesIcons.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal SIZE = ChartIconRenderer::SIZE;
constexpr qreal CLEARANCE = 6;
/// An icon that would touch its left neighbour rises by this much.
constexpr qreal LIFT = 40;

} // namespace

void ExerciseIcons::addColumn(int gameId, QRgb color, const QRectF &column)
{
    const GraphRangeVO added{gameId, color, std::trunc(column.left()), std::trunc(column.right()), column.top()};
    const auto span = std::ranges::find(m_spans, gameId, &GraphRangeVO::gameId);
    if (span == m_spans.end()) {
        m_spans.append(added);
        return;
    }
    span->xStart = std::min(span->xStart, added.xStart);
    span->xEnd = std::max(span->xEnd, added.xEnd);
    span->yOffset = std::min(span->yOffset, added.yOffset);
}

QList<ChartIconRenderer> ExerciseIcons::createIcons(qreal canvasWidth, qreal top) const
{
    QList<GraphRangeVO> spans = m_spans;
    spans.removeIf([](const GraphRangeVO &span) { return GamesIcons::PROVIDER_BIG(span.gameId).isEmpty(); });
    std::ranges::stable_sort(spans, {}, &GraphRangeVO::xPosition);

    QList<ChartIconRenderer> icons;
    bool isMoved = false;
    for (const GraphRangeVO &span : std::as_const(spans)) {
        const bool crowded =
            !icons.isEmpty() && std::abs(span.xPosition() - icons.constLast().frame.center().x()) < SIZE;
        isMoved = crowded && !isMoved;
        const qreal centre = std::min(std::max(span.xPosition(), SIZE / 2), canvasWidth - SIZE / 2);
        const qreal y = std::max(top, span.yOffset - CLEARANCE - SIZE - (isMoved ? LIFT : 0));
        icons.append({{centre - SIZE / 2, y, SIZE, SIZE}, span.gameId, span.color});
    }
    return icons;
}
