/*
 * Makes the rows of labels below a timeline. The timeline supplies times and positions, `Row`
 * turns them into labels that stay near the canvas, and the date row is shared by both kinds of
 * chart. The timeline must have its final positions by then, as the labels copy them and do not
 * follow later moves.
 */
#include "charts/geometry/SessionAxis.h"

#include "base/util/DateUtil.h"
#include "charts/geometry/Axis.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

/// A label may reach this far past the end of its row.
constexpr qreal OVERHANG = 10;

QDateTime dateOf(double time)
{
    // Times are milliseconds since the epoch held in a double; the cast drops any fraction.
    return QDateTime::fromMSecsSinceEpoch(qint64(time));
}

/// One row of labels. They are centred on their positions as far as the row's ends allow.
class Row
{
public:
    // The metrics must come from the font of the row's own weight, or the limits in `level` would
    // be worked out for the wrong text width.
    Row(const SessionTimeline &timeline, qreal top, bool strong = false)
        : m_width(timeline.canvasWidth())
        , m_middle(top + Axis::ROW_MIDDLE)
        , m_strong(strong)
        , m_metrics(Axis::labelFont(strong))
    {
    }

    ChartLabel level(const QString &text, qreal position, qreal minLabelXPosition = 0) const
    {
        const qreal width = m_metrics.horizontalAdvance(text);
        // In a row 300 wide, a text of 40 at position 295 would start at 275; the limit of 270
        // lets it end at 310. The right limit is applied last and wins where the two conflict.
        const qreal left = std::min(std::max(minLabelXPosition, position - width / 2), m_width - width + OVERHANG);
        return {text, {left + width / 2, m_middle}, 0, m_strong};
    }

    /// It rises towards its position.
    ChartLabel slanted(const QString &text, qreal position) const
    {
        // The centre lies left of the position, so that the raised right end of the turned text
        // comes close to it. A text of 40 at position 100 has its centre at 83 and ends near 97.
        const qreal left = std::min(position - m_metrics.horizontalAdvance(text) / 2, m_width - Axis::LABEL_HEIGHT);
        return {text, {left + 3, m_middle + 2}, -45, m_strong};
    }

private:
    qreal m_width;
    qreal m_middle;
    bool m_strong;
    QFontMetricsF m_metrics;
};

QList<ChartLabel> dateRow(const SessionTimeline &timeline, qreal top)
{
    const Row row(timeline, top, true);
    QList<ChartLabel> labels;
    for (const SessionChartRangeVO &range : timeline.ranges()) {
        for (const SessionChartLabelStateVO &label : range.dateLabels())
            labels.append(row.level(DateUtil::getShortDateFormattedString(dateOf(label.time)), label.position));
    }
    return labels;
}

} // namespace

QList<ChartLabel> SessionAxis::dayRows(const SessionTimeline &timeline, qreal top)
{
    const Row times(timeline, top);
    QList<ChartLabel> labels;
    for (const SessionChartRangeVO &range : timeline.ranges()) {
        for (const SessionChartLabelStateVO &label : range.timeLabels())
            labels.append(times.level(DateUtil::getSessionTimeFormattedString(dateOf(label.time)), label.position));
    }
    // The dates are appended after the times, 15 below them.
    return labels + dateRow(timeline, top + 15);
}

QList<ChartLabel> SessionAxis::trialRows(const SessionTimeline &timeline, qreal top, qreal columnWidth)
{
    const Row numbers(timeline, top, true);
    const Row times(timeline, top + 20);
    QList<ChartLabel> labels;
    int number = 0;
    for (const TrialPlace &trial : timeline.trials()) {
        // `chartX` is the left edge of the trial's column, so half a column leads to its middle.
        const qreal middle = trial.chartX + columnWidth / 2;
        // Numbers count from 1 in the timeline's order. The limit of -20 lets a number stay
        // centred under a column at the very left, where 0 could push it aside.
        labels.append(numbers.level(QString::number(++number), middle, -20));
        labels.append(times.slanted(DateUtil::getSessionTimeFormattedString(dateOf(trial.time)), middle));
    }
    return labels + dateRow(timeline, top + 45);
}

bool SessionAxis::withoutMidnight(double max, double min)
{
    return DateUtil::isDaysEquals(dateOf(max), dateOf(min));
}
