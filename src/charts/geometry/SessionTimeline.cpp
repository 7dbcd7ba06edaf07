/*
 * Turns ascending times into column positions on a pixel axis. The constructor copies the times
 * and finds the smallest positive step, from which validateGraph lays out one linear range. If
 * that is too tight, or columns may overlap, cutAndStretch alternates reduceGraph and stretch
 * until the ranges fill the width. The ranges hold spans into m_trials, so that vector must not
 * grow once they exist.
 */
#include "charts/geometry/SessionTimeline.h"

#include "base/reflections/Ecma.h"

#include <algorithm>

using SessionChartConsts::GAP_WIDTH;

namespace {

/// Stretching can open new cuts, so it is repeated, but not for ever.
constexpr int MOST_PASSES = 21;
constexpr double WIDTH_TOLERANCE = 2;

} // namespace

SessionTimeline::SessionTimeline(const QList<double> &times, double contentWidth, Options options)
    : m_contentWidth(contentWidth)
    , m_options(options)
    , m_columnWidth(contentWidth / 2)
    , m_canvasWidth(contentWidth)
{
    for (const double time : times) {
        // Trials at the same moment have a step of 0, which doesn't count: 0, 1000, 1000, 4000
        // gives 1000.
        const double step = m_trials.empty() ? 0 : time - m_trials.back().time;
        if (step > 0 && (m_minimumTimeDelta == 0 || step < m_minimumTimeDelta))
            m_minimumTimeDelta = step;
        m_trials.push_back({time});
    }

    if (m_minimumTimeDelta > 0)
        validateGraph();
    else if (!m_trials.empty())
        m_ranges.append({{0, m_canvasWidth}, m_trials, spacing(m_columnWidth)});
}

QList<double> SessionTimeline::chartGaps() const
{
    QList<double> middles;
    // reduceGraph leaves GAP_WIDTH before each later range, so a range that starts at 260 has its
    // cut centred on 230.
    for (qsizetype i = 1; i < m_ranges.size(); ++i)
        middles.append(m_ranges[i].sizeRange().start - GAP_WIDTH / 2);
    return middles;
}

SessionChartRangeVO::Spacing SessionTimeline::spacing(double columnWidth) const
{
    return {columnWidth, m_minimumTimeDelta, m_options.allowColumnOverlaying};
}

void SessionTimeline::validateGraph()
{
    const double duration = m_trials.back().time - m_trials.front().time;
    // The duration is extended by one step to leave room for the last column: width 101, step 1000
    // and duration 9000 give 100 * 1000 / 10000 = 10 pixels.
    const double stepWidth = (m_contentWidth - 1) * m_minimumTimeDelta / (duration + m_minimumTimeDelta);
    if (stepWidth <= 0)
        return;
    m_columnWidth = std::max(m_options.minColumnWidth, stepWidth);

    const double scale = m_columnWidth / stepWidth;
    const double lastX = m_options.allowColumnOverlaying
                             ? m_contentWidth - m_columnWidth
                             : scale * m_contentWidth * duration / (duration + m_minimumTimeDelta);
    const double wholeColumn = std::trunc(m_columnWidth);
    const RangeVO pixels{0, std::trunc(lastX) + wholeColumn};
    m_ranges.append({pixels, m_trials, spacing(wholeColumn)});

    if (!m_options.allowColumnOverlaying && stepWidth >= m_options.minColumnWidth)
        m_canvasWidth = pixels.end;
    else
        cutAndStretch();
}

void SessionTimeline::cutAndStretch()
{
    for (int pass = 0;; ++pass) {
        const bool split = reduceGraph();
        const double end = m_ranges.constLast().sizeRange().start + m_ranges.constLast().sizeLength();
        if (pass == MOST_PASSES || (!split && Ecma::round(end) >= m_contentWidth - WIDTH_TOLERANCE)) {
            m_canvasWidth = std::max(std::trunc(end), m_contentWidth);
            m_columnWidth = std::max(m_columnWidth - 1, m_options.minColumnWidth);
            return;
        }

        // Cuts keep their width, so the factor applies to the rest: at width 501, an end of 260
        // with one cut means content 200, room 240 and factor 2.2, and 200 * 2.2 + 60 = 500.
        const double room = m_contentWidth - 1 - end;
        const double content = end - double(m_ranges.size() - 1) * GAP_WIDTH;
        // Negative room shrinks the ranges only if columns may overlap; otherwise the timeline
        // stays wider than the content.
        const bool mayChange = room > 0 || m_options.allowColumnOverlaying;
        if (mayChange && content > 0 && content + room > 0)
            stretch((content + room) / content);
    }
}

bool SessionTimeline::reduceGraph()
{
    QList<SessionChartRangeVO> reduced;
    double cursor = 0;
    for (SessionChartRangeVO &range : m_ranges) {
        // The two differ only for a range whose trials share one moment, as its length is then the
        // column width.
        if (range.sizeLength() != range.sizeRange().length())
            range.scaleRange(0);
        if (range.sizeRange().start != cursor)
            range.moveRange(cursor - range.sizeRange().start);
        if (range.gaps().isEmpty())
            reduced.append(range);
        else
            reduced.append(range.getSubRanges());
        cursor = reduced.constLast().sizeRange().end + GAP_WIDTH;
    }
    m_ranges.swap(reduced);
    // After the swap, `reduced` holds the former ranges.
    return m_ranges.size() > reduced.size();
}

void SessionTimeline::stretch(double factor)
{
    if (m_options.allowColumnOverlaying) {
        for (const SessionChartRangeVO &range : std::as_const(m_ranges)) {
            const double step = range.sizeLength() * m_minimumTimeDelta / (range.timeLength() + m_minimumTimeDelta);
            m_columnWidth = std::min(m_columnWidth, step);
        }
    }
    m_columnWidth = std::max(m_options.minColumnWidth, m_columnWidth * factor);

    // Each range moves by what the ranges before it have gained, so the cuts between them keep
    // their width.
    double shift = 0;
    for (SessionChartRangeVO &range : m_ranges) {
        range.setColumnWidth(m_columnWidth);
        range.moveRange(shift);
        const double extra = range.sizeLength() * (factor - 1);
        range.scaleRange(extra);
        shift += extra;
    }
}
