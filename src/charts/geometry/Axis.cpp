#include "charts/geometry/Axis.h"

#include "ui/theme/Theme.h"

#include <QFontMetricsF>

namespace {

constexpr qreal Y_LABELS_RIGHT = -10;
constexpr qreal Y_LABELS_LIFT = 2;
/// Labels that stand closer than this would touch.
constexpr qreal LEAST_Y_STEP = 11;
/// A range of three numbers or more gets at least this many labels, so that their step can be read off,
constexpr qsizetype MIN_LABELS = 3;
/// and no more than this many, or than the count asked and this many more where that is larger, so that they don't
/// crowd the axis.
constexpr qsizetype MOST_LABELS = 7;
constexpr qsizetype MORE_LABELS = 3;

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
    if (min == 0 && max == 0)
        return {};
    const double first = std::ceil(min);
    const double last = std::floor(max);
    if (last <= first)
        return {Ecma::round(min)};
    // Two sessions are each named: one label would read as a range of one.
    if (last - first == 1)
        return {first, last};
    const int intervals = count - 1;
    // Labels that already fall on whole numbers in equal steps from end to end stay, as 0, 7, 14, 21 and 28 do.
    QList<double> values;
    if (intervals >= MIN_LABELS - 1 && std::fmod(last - first, intervals) == 0) {
        for (int i = 0; i <= intervals; ++i)
            values.append(first + i * (last - first) / intervals);
        return values;
    }
    // Elsewhere the multiples of one, two or five times a power of ten whose number comes nearest to `count`, and of
    // two as near the fewer, as charting libraries step their axes; but never so few that a steady step cannot be
    // read off, nor so many that they crowd the axis.
    const qsizetype most = std::max(MOST_LABELS, count + MORE_LABELS);
    for (double power = 1; power <= last - first; power *= 10) {
        for (const double step : {power, 2 * power, 5 * power}) {
            QList<double> multiples;
            for (double value = std::ceil(first / step) * step; value <= last; value += step)
                multiples.append(value);
            if (multiples.size() >= MIN_LABELS && multiples.size() <= most
                && (values.isEmpty() || std::abs(multiples.size() - count) <= std::abs(values.size() - count)))
                values = std::move(multiples);
        }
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

void Axis::keepWithin(QList<ChartLabel> &labels, qreal left, qreal right)
{
    for (ChartLabel &label : labels) {
        if (label.rotation != 0)
            continue;
        const qreal half = labelWidth(label.text, label.strong) / 2;
        label.centre.setX(std::max(left + half, std::min(label.centre.x(), right - half)));
    }
}

ChartScene Axis::emptyScene(const ChartFrame &frame, const ChartRanges &ranges)
{
    ChartScene scene{.canvas = frame.canvas, .canvasWidth = frame.canvas.width(), .ranges = ranges};
    // A line for each number that the value axis names, so that every line can be read off it; a chart without
    // values keeps the lines that its labels will name.
    QList<qreal> lines;
    for (const double value : labelValues(0, ranges.maxValueY, frame.verticalLabelsCount))
        lines.prepend(scene.yOf(value));
    if (lines.isEmpty()) {
        for (int i = 0; i < frame.verticalLabelsCount; ++i)
            lines.append(frame.canvas.height() * share(i, frame.verticalLabelsCount));
    }
    for (const qreal y : std::as_const(lines))
        scene.grid.append({{0, y, scene.canvasWidth, 1}, Theme::tint});
    scene.xLabels = xLabels(scene, frame.horizontalLabelsCount);
    scene.yLabels = yLabels(scene, frame.verticalLabelsCount);
    return scene;
}
