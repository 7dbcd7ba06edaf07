/*
 * Lays out two charts of upright columns, one with stacked values and one of single trials. Both
 * first settle the ranges, then have the axis make a scene with those ranges, and last append
 * shapes placed by the scene's own scale. The ranges must therefore be final before the scene is
 * made.
 */
#include "charts/geometry/Axis.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/ChartScale.h"
#include "charts/geometry/TrialResult.h"
#include "ui/theme/Theme.h"

namespace {

constexpr qreal MIN_COLUMN_WIDTH = 1;
constexpr qreal MAX_TRIAL_WIDTH = 20;

int labelsCountFor(qsizetype columns)
{
    // Up to 12 columns get half as many labels, rounded up and at most 4: five columns get 3.
    return columns >= 1 && columns <= 12 ? std::min(4, int(columns + 1) / 2) : 5;
}

/// Moves each label under the middle of the column of the day that it names, where that day has one or not.
void alignLabelsWithColumns(ChartScene &scene, const QList<double> &days, qreal width)
{
    for (qsizetype i = 0; i < days.size() && i < scene.xLabels.size(); ++i) {
        // The same mapping as for the columns' left edges, plus half a column, so label and column
        // share their middle.
        scene.xLabels[i].centre.setX(scene.xOf(days[i], scene.canvasWidth - width) + width / 2);
    }
}

} // namespace

ChartScene ChartLayouts::columns(const ChartPoints &points, const ChartFrame &frame)
{
    ChartRanges ranges = ChartScale::rangesOf(points, frame);
    if (!points.isEmpty()) {
        const double highest = ChartScale::getRealMaximum(points, &ChartPoint::total);
        // `rangesOf` looks at `y` alone. The stacked value stands on top of it, so the axis has to
        // fit the total or the columns would leave the canvas.
        ranges.maxValueY = ChartScale::getMaxValue(highest, frame.yIntervals());
    }
    ChartFrame labelled = frame;
    labelled.horizontalLabelsCount = labelsCountFor(points.size());
    ChartScene scene = Axis::emptyScene(labelled, ranges);

    // Days without a record take up room too: 3 records between days 1 and 10 make 10 places, and
    // on a canvas of 300 each column is 15 wide.
    const double places = std::max(double(points.size()), ranges.maxValueX - ranges.minValueX + 1);
    const qreal width = std::max(MIN_COLUMN_WIDTH, scene.canvasWidth / places / 2);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        if (!point.isDrawn())
            continue;
        // One column's width is held back, so the column at the end of the range still ends inside
        // the canvas.
        const qreal left = scene.xOf(point.x, scene.canvasWidth - width);
        const qreal top = scene.yOf(point.total());
        const qreal height = scene.heightOf(point.total());
        // This bar has the full height of both values. The accent bar appended after it covers the
        // lower part, which leaves the stacked part visible.
        if (point.stacked != 0)
            scene.bars.append({{left, top, width, height}, Theme::secondSeries});
        scene.bars.append({{left, scene.yOf(point.y), width, scene.heightOf(point.y)}, Theme::accent});
        scene.items.append({.index = i,
                            .x = left,
                            .hitArea = {left - width / 2, top, 2 * width, height},
                            .anchor = {left + width / 2, top}});
    }

    alignLabelsWithColumns(scene, Axis::xValues(ranges, labelled.horizontalLabelsCount), width);
    return scene;
}

ChartScene ChartLayouts::trials(const QList<SessionVO> &trials, const ChartFrame &frame)
{
    ChartPoints points;
    for (const SessionVO &trial : trials)
        points.append({double(trial.orderInDose), trial.trialLevel});
    ChartScene scene = Axis::emptyScene(frame, ChartScale::rangesOf(points, frame));

    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint &point = points[i];
        if (!point.isDrawn())
            continue;
        const qreal width = std::min(MAX_TRIAL_WIDTH, scene.canvasWidth / double(points.size()) / 2.2);
        // Centred on its number, unlike in `columns`, so a column at either end of the range
        // reaches half its width past the canvas.
        const qreal left = scene.xOf(point.x, scene.canvasWidth) - width / 2;
        scene.bars.append(
            {{left, scene.yOf(point.y), width, scene.heightOf(point.y)}, TrialResult::of(trials[i].errorLevel).color});
    }
    return scene;
}
