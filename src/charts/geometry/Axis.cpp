#include "charts/geometry/Axis.h"

#include "ui/theme/Theme.h"

#include <QFontMetricsF>

namespace {

constexpr qreal Y_LABELS_RIGHT = -10;
constexpr qreal Y_LABELS_LIFT = 2;
/// Labels that stand closer than this would touch.
constexpr qreal LEAST_Y_STEP = 11;

/// How far down the grid line with that index lies.
double share(qsizetype index, qsizetype count)
{
    return count > 1 ? double(index) / double(count - 1) : 0;
}

} // namespace

QFont Axis::labelFont(bool strong)
{
    return Theme::font(Theme::axisSize(), strong ? QFont::DemiBold : QFont::Normal);
}

qreal Axis::labelWidth(const QString &text, bool strong)
{
    return QFontMetricsF(labelFont(strong)).horizontalAdvance(text);
}

QList<double> Axis::labelValues(double min, double max, int count)
{
    QList<double> values;
    if (min == 0 && max == 0)
        return values;
    for (int i = 0; i < count; ++i) {
        // A range shorter than its labels would name a number twice, once at each of two places.
        if (const double value = Ecma::round(min + i * (max - min) / std::max(1, count - 1));
            values.isEmpty() || value != values.last())
            values.append(value);
    }
    return values;
}

QList<double> Axis::xValues(const ChartRanges &ranges, int count)
{
    return labelValues(ranges.minValueX, ranges.maxValueX, ranges.maxValueX != ranges.minValueX ? count : 2);
}

QList<ChartLabel> Axis::xLabels(const ChartScene &scene, int count)
{
    const QList<double> values = xValues(scene.ranges, count);
    QList<ChartLabel> labels;
    // Each under the place of the number that it names, which a rounded number does not share with its unrounded
    // step: "6" of sessions 1 to 10 stands under session 6, not halfway from 5.
    for (const double value : values) {
        labels.append(
            {Ecma::toString(value), {scene.xOf(value, scene.canvasWidth), scene.canvas.height() + ROW_MIDDLE}});
    }
    return labels;
}

QList<ChartLabel> Axis::yLabels(const ChartScene &scene, int count)
{
    const qreal height = scene.canvas.height();
    const QList<double> values = labelValues(0, scene.ranges.maxValueY, count);
    const int stride = std::max(1, Ecma::toInt32(std::ceil(LEAST_Y_STEP * (count - 1) / height)));
    QList<ChartLabel> labels;
    for (qsizetype i = 0; i < values.size(); i += stride) {
        const QString text = Ecma::toString(values[i]);
        const qreal y = scene.yOf(values[i]) - Y_LABELS_LIFT;
        labels.append({text, {Y_LABELS_RIGHT - labelWidth(text) / 2, y}});
    }
    return labels;
}

ChartScene Axis::emptyScene(const ChartFrame &frame, const ChartRanges &ranges)
{
    ChartScene scene{.canvas = frame.canvas, .canvasWidth = frame.canvas.width(), .ranges = ranges};
    for (int i = 0; i < frame.verticalLabelsCount; ++i) {
        const qreal y = frame.canvas.height() * share(i, frame.verticalLabelsCount);
        scene.grid.append({{0, y, scene.canvasWidth, 1}, Theme::tint});
    }
    scene.xLabels = xLabels(scene, frame.horizontalLabelsCount);
    scene.yLabels = yLabels(scene, frame.verticalLabelsCount);
    return scene;
}
