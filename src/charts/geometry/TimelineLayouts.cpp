/*
 * Lays out trials as a ChartScene, in a day form and a detail form. Both pass the times, which
 * must ascend, through a SessionTimeline, build the background from it and add a column for each
 * trial. Trials and places are matched by index, as the timeline keeps one place per time in the
 * given order. The day form also sets icons above the columns and repeats its whole layout while
 * they need more room.
 */
#include "charts/geometry/Axis.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/ChartScale.h"
#include "charts/geometry/ExerciseIcons.h"
#include "charts/geometry/SessionAxis.h"
#include "charts/geometry/TrialResult.h"
#include "ui/theme/Theme.h"

namespace {

constexpr QRgb DEFAULT_GRAPH_COLOR = 0x999999;
constexpr qreal DEFAULT_ICON_HOLDER_HEIGHT = 45;
// Bounds the repeated layouts of a day: one to begin with and up to three more.
constexpr int ICON_ROOM_ROUNDS = 3;

constexpr SessionTimeline::Options DAY_OPTIONS{.minColumnWidth = 4, .allowColumnOverlaying = true};
// Without overlaying, the canvas can become wider than the frame, since no column gets less than
// the minimum.
constexpr SessionTimeline::Options DETAIL_OPTIONS{.minColumnWidth = 20};
constexpr qreal DETAIL_BAND = 5;
/// Beyond this, a grid line for each level would only shade the chart.
constexpr double MOST_LEVEL_LINES = 60;

QList<double> timesOf(const QList<SessionVO> &trials)
{
    QList<double> times;
    for (const SessionVO &trial : trials)
        times.append(double(trial.dateTime.toMSecsSinceEpoch()));
    return times;
}

double highestLevel(const QList<SessionVO> &trials)
{
    // The maximum of an empty range is undefined, so no trials must be handled apart.
    return trials.isEmpty() ? 0 : std::max(0.0, std::ranges::max(trials, {}, &SessionVO::trialLevel).trialLevel);
}

/// The baseline has a zig-zag at each cut.
QPolygonF baseline(const SessionTimeline &timeline, qreal y)
{
    QPolygonF points{{0, y}};
    // For a cut centred on 230 the line leaves the baseline at 227, peaks at 232, dips at 237 and
    // is back at 242, inside the cut's 200 to 260.
    for (const double x : timeline.chartGaps())
        points << QPointF(x - 3, y) << QPointF(x + 2, y - 20) << QPointF(x + 7, y + 20) << QPointF(x + 12, y);
    return points << QPointF(timeline.canvasWidth(), y);
}

/// Grid, baseline and y axis.
ChartScene background(const SessionTimeline &timeline, const QRectF &canvas, double highest, int labelsCount)
{
    ChartScene scene{.canvas = canvas, .canvasWidth = timeline.canvasWidth(), .columnWidth = timeline.columnWidth()};
    const int intervals = labelsCount - 1;
    if (const auto &trials = timeline.trials(); !trials.empty())
        scene.ranges = {trials.front().time, trials.back().time, ChartScale::getMaxValue(highest, intervals)};
    // The bottom gets no grid line, as the baseline runs there: 5 labels on a height of 200 give
    // lines at -1, 49, 99 and 149.
    for (int i = 0; i < intervals; ++i)
        scene.grid.append({{0, i * canvas.height() / intervals - 1, scene.canvasWidth, 1}, Theme::tint});
    scene.lines.append({baseline(timeline, canvas.height()), Theme::accent});
    scene.yLabels = Axis::yLabels(scene, labelsCount);
    return scene;
}

void addColumn(ChartScene &scene, const QRectF &column, QRgb color)
{
    // The item must be added before the bar: the count of bars so far is the index that this bar
    // will get.
    scene.items.append(
        {.index = scene.bars.size(), .x = column.x(), .hitArea = column, .anchor = {column.center().x(), column.y()}});
    scene.bars.append({column, color});
}

/// What the icons need above the tallest column and do not find there.
qreal iconsHolderHeight(double highest, const ChartFrame &frame)
{
    const double maxValueY = ChartScale::getMaxValue(highest, frame.yIntervals());
    // On a height of 200 with a scale up to 10, a highest level of 9 leaves 20 pixels free, so 45
    // - 20 = 25 are still needed.
    const qreal free = frame.canvas.height() * (maxValueY - highest) / maxValueY;
    return std::trunc(std::max(0.0, DEFAULT_ICON_HOLDER_HEIGHT - free));
}

} // namespace

ChartScene ChartLayouts::sessionDay(const QList<SessionVO> &trials, const ChartFrame &frame, int selectedId)
{
    const SessionTimeline timeline(timesOf(trials), frame.canvas.width(), DAY_OPTIONS);
    const double highest = highestLevel(trials);
    const auto layOut = [&](qreal band) {
        ChartScene scene =
            background(timeline, frame.canvas.adjusted(0, band, 0, 0), highest, frame.verticalLabelsCount);
        scene.xLabels = SessionAxis::dayRows(timeline, scene.canvas.height());
        ExerciseIcons icons;
        for (qsizetype i = 0; i < trials.size(); ++i) {
            const SessionVO &trial = trials[i];
            // A selectedId of 0 keeps the colours of all trials; otherwise the other exercises
            // turn grey.
            const QRgb color = selectedId == 0 || trial.gameId == selectedId ? trial.color : DEFAULT_GRAPH_COLOR;
            QRectF column(timeline.trials()[size_t(i)].chartX, scene.yOf(trial.trialLevel),
                          std::min(scene.columnWidth, MAX_COLUMN_WIDTH), scene.heightOf(trial.trialLevel));
            icons.addColumn(trial.gameId, color, column);
            // The icons were given the full column; the drawn bar is one pixel narrower, unless
            // the maximum width limits it, to part it from its neighbour.
            column.setWidth(std::min(scene.columnWidth - 1, MAX_COLUMN_WIDTH));
            addColumn(scene, column, color);
        }
        scene.icons = icons.createIcons(scene.canvasWidth);
        return std::pair(scene, band);
    };
    // Icons that rise to keep clear of each other take room from the columns, which then rest lower; a few rounds
    // settle it.
    auto [scene, band] = layOut(iconsHolderHeight(highest, frame));
    // Tops above the canvas are negative. With a band of 25 and the highest icon at -40, the next
    // layout gets a band of 40, but never more than half the frame's height.
    for (int round = 0; round < ICON_ROOM_ROUNDS && -ExerciseIcons::highestTop(scene.icons) > band; ++round) {
        const qreal needed = std::ceil(-ExerciseIcons::highestTop(scene.icons));
        std::tie(scene, band) = layOut(std::min(needed, frame.canvas.height() / 2));
    }
    // If the rounds or the half-height limit leave icons above the band, they are pushed down to
    // its top edge.
    for (ChartIconRenderer &icon : scene.icons)
        icon.frame.moveTop(std::max(icon.frame.top(), -band));
    return scene;
}

ChartScene ChartLayouts::trialDetail(const QList<SessionVO> &trials, const ChartFrame &frame, qreal maxColumnWidth)
{
    const SessionTimeline timeline(timesOf(trials), frame.canvas.width(), DETAIL_OPTIONS);
    const double highest = highestLevel(trials);
    // One line for each level, and one to spare.
    const int labelsCount =
        highest <= MOST_LEVEL_LINES ? int(ChartScale::getMaxValue(highest)) + 2 : frame.verticalLabelsCount;
    ChartScene scene = background(timeline, frame.canvas.translated(0, DETAIL_BAND), highest, labelsCount);
    const qreal bottom = scene.canvas.height();
    scene.xLabels = SessionAxis::trialRows(timeline, bottom, std::min(scene.columnWidth, maxColumnWidth));

    // Leaves at least two pixels between columns: a column width of 24.6 with a maximum of 30
    // gives min(22, 29) = 22.
    const qreal width = std::trunc(std::min(std::trunc(scene.columnWidth) - 2, maxColumnWidth - 1));
    for (qsizetype i = 0; i < trials.size(); ++i) {
        const qreal height = Ecma::round(scene.heightOf(trials[i].trialLevel));
        addColumn(scene, {timeline.trials()[size_t(i)].chartX, bottom - height - 1, width, height},
                  TrialResult::of(trials[i].errorLevel).color);
    }
    return scene;
}
