/*
 * Lays out the levels of an exercise by day: a bar from lowest to highest, and a line through the
 * averages. The ranges are settled first, because the scene's scale places everything that
 * follows. One pass over the records then makes the bars and hit areas and collects the averages,
 * which become a line or a single dot at the end.
 */
#include "charts/geometry/Axis.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/ChartScale.h"
#include "ui/theme/Theme.h"

namespace {

constexpr qreal BARS_PER_WIDTH = 55;
constexpr qreal BAR_OPACITY = 0.4;
constexpr qreal LINE_THICKNESS = 3;
constexpr qreal DOT_RADIUS = 4;

ChartRanges levelRanges(const ChartPoints &points, const ChartFrame &frame)
{
    ChartRanges ranges;
    // The top follows the highest levels, not the averages, so that the bars fit. It is set even
    // without records, which still gives an axis of at least 4.
    ranges.maxValueY =
        ChartScale::getMaxValue(ChartScale::getRealMaximum(points, &ChartPoint::high), frame.yIntervals());
    if (points.isEmpty() && !frame.window)
        return ranges;

    ranges.minValueX = ChartScale::getMinValue(points, frame);
    if (frame.window) {
        ranges.maxValueX = frame.window->last;
        return ranges;
    }
    // At least a day for each interval.
    const double lastDay = ChartScale::getRealMaximum(points, &ChartPoint::x);
    // With 5 labels and a first day of 3, the axis ends at day 7 or later.
    ranges.maxValueX = std::max(ChartScale::getMaxValue(lastDay), ranges.minValueX + frame.horizontalLabelsCount - 1);
    return ranges;
}

} // namespace

ChartScene ChartLayouts::levels(const ChartPoints &points, const ChartFrame &frame)
{
    ChartScene scene = Axis::emptyScene(frame, levelRanges(points, frame));

    const qreal width = scene.canvasWidth / BARS_PER_WIDTH;
    QPolygonF averages;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        if (!point.isDrawn())
            continue;
        const QPointF average(scene.xOf(point.x, scene.canvasWidth), scene.yOf(point.y));
        averages.append(average);
        // The difference is not finite if either end is missing, so one test covers both. Such a
        // record still counts for the line, but gets no bar and takes no taps.
        if (!std::isfinite(point.high - point.low))
            continue;
        const QRectF bar(average.x() - width / 2, scene.yOf(point.high), width, scene.heightOf(point.high - point.low));
        // Half a bar is added on both sides, so the hit area is twice as wide as the bar.
        const QRectF hitArea = bar.adjusted(-width / 2, 0, width / 2, 0);
        scene.bars.append({bar, Theme::accent, BAR_OPACITY});
        scene.items.append({.index = i, .x = hitArea.x(), .hitArea = hitArea, .anchor = average});
    }
    if (averages.size() > 1)
        scene.lines.append({averages, Theme::accent, LINE_THICKNESS});
    // A line needs two days. The average of an exercise trained only once is a dot, or only its pale bar would mark it.
    else if (averages.size() == 1)
        scene.dots.append({averages.first(), DOT_RADIUS, Theme::accent, LINE_THICKNESS});
    return scene;
}
