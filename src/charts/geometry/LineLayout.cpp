/*
 * Lays out scores as dots joined by a line, over a thin band at the level of the starting scores.
 * The ranges are fixed first, with spare room at the top, and the scene made from them places the
 * dots. The same pass collects the path and the peak; the band and the line follow once the path
 * is complete.
 */
#include "charts/geometry/Axis.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/ChartScale.h"
#include "ui/theme/Theme.h"

namespace {

constexpr qreal LINE_THICKNESS = 2;
constexpr qreal DOTS_RADIUS = 4;
constexpr qreal HIT_RADIUS = 3 * DOTS_RADIUS;
constexpr qreal BAND_HEIGHT = 2;

/// A top score in the highest quarter gets more room, for the bubble above it.
ChartRanges rangesWithHeadroom(const ChartPoints &points, const ChartFrame &frame)
{
    // Without records there is no maximum to measure, so an empty chart gets fixed axes.
    if (points.isEmpty())
        return {.maxValueX = 5, .maxValueY = 4};
    ChartRanges ranges = ChartScale::rangesOf(points, frame);
    const double headroom = ranges.maxValueY - ChartScale::getRealMaximum(points, &ChartPoint::y);
    // A best score of 7 over 4 intervals has an axis to 8, which leaves only an eighth free. The
    // axis grows to ceil(9.2 / 4) * 4 = 12, still a multiple of the intervals.
    if (headroom / ranges.maxValueY < 0.25)
        ranges.maxValueY = std::ceil(1.15 * ranges.maxValueY / frame.yIntervals()) * frame.yIntervals();
    return ranges;
}

} // namespace

ChartScene ChartLayouts::line(const ChartPoints &points, const ChartFrame &frame)
{
    ChartScene scene = Axis::emptyScene(frame, rangesWithHeadroom(points, frame));

    QPolygonF path;
    double best = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        if (!point.isDrawn())
            continue;
        const QPointF centre(scene.xOf(point.x, scene.canvasWidth), scene.yOf(point.y));
        const QPointF reach(HIT_RADIUS, HIT_RADIUS);
        path.append(centre);
        scene.dots.append({centre, DOTS_RADIUS, Theme::accent, LINE_THICKNESS});
        scene.items.append({.index = i,
                            .x = centre.x() - DOTS_RADIUS,
                            .hitArea = {centre - reach, centre + reach},
                            .anchor = centre,
                            .round = true});
        // Strictly greater, so the first of several equal scores stays the peak, and scores of 0
        // give none.
        if (point.y > best) {
            best = point.y;
            scene.peak = centre;
        }
    }
    if (path.isEmpty())
        return scene;

    // The smaller y is the better score. With a single dot the fallback compares it with itself.
    const qreal baseline = std::min(path.first().y(), path.value(1, path.first()).y());
    scene.bars.append({{0, baseline, scene.canvasWidth, BAND_HEIGHT}, Theme::secondSeries});
    if (path.size() > 1)
        scene.lines.append({path, Theme::accent, LINE_THICKNESS});
    return scene;
}
