/*
 * Spreads the trials of one stretch of time over a stretch of pixels, and derives gaps, blocks and
 * labels from the result. The trials are a span, so positions are written straight into the list
 * that the caller owns, which must outlive the range. Any change of the pixel range has to be
 * followed by `determineItemsPositions`, which renews both the positions and the gaps.
 */
#include "charts/geometry/SessionChartRangeVO.h"

#include "base/reflections/Ecma.h"
#include "base/util/DateUtil.h"

#include <algorithm>

using namespace SessionChartConsts;

namespace {

constexpr double DATE_LABEL_ROOM = 60;
constexpr double LEAST_DATE_LABEL_DISTANCE = 40;

} // namespace

SessionChartRangeVO::SessionChartRangeVO(RangeVO sizeRange, std::span<TrialPlace> trials, Spacing spacing)
    : m_sizeRange(sizeRange)
    , m_trials(trials)
    , m_spacing(spacing)
{
    determineItemsPositions();
}

void SessionChartRangeVO::scaleRange(double extra)
{
    // The start stays where it is; only the end moves, and the trials spread out in proportion.
    m_sizeRange.end = m_sizeRange.start + sizeLength() + extra;
    determineItemsPositions();
}

void SessionChartRangeVO::moveRange(double delta)
{
    m_sizeRange.move(delta);
    determineItemsPositions();
}

void SessionChartRangeVO::determineItemsPositions()
{
    const double columnWidth = m_spacing.columnWidth;
    // When columns may overlay, one column is kept out of the room, so that a trial at the full
    // duration still ends inside the range. In 200 pixels with columns of 20, a trial halfway
    // through lies at 90.
    const double room = m_sizeRange.length() - (m_spacing.allowOverlaying ? columnWidth : 0);
    const double duration = m_spacing.allowOverlaying ? timeLength() : timeCovered();
    // Without a duration there is nothing to divide by, and all trials stand at the start.
    for (TrialPlace &trial : m_trials)
        trial.chartX = m_sizeRange.start + (duration > 0 ? room * (trial.time - timeStart()) / duration : 0);

    m_gaps.clear();
    // Written as `i + 1 < size` because the size is unsigned: with no trials, `size - 1` would
    // wrap round.
    for (size_t i = 0; i + 1 < m_trials.size(); ++i) {
        const double columnEnd = m_trials[i].chartX + columnWidth;
        if (const double width = std::abs(m_trials[i + 1].chartX - columnEnd); width > MIN_GAP_WIDTH)
            m_gaps.append({columnEnd, width, qsizetype(i)});
    }
}

// Cuts the range at its gaps and closes up the blocks. Needs at least one trial.
QList<SessionChartRangeVO> SessionChartRangeVO::getSubRanges() const
{
    QList<SessionChartRangeVO> blocks;
    double shift = 0;
    size_t from = 0;
    const auto addBlockUpTo = [&](size_t last) {
        const RangeVO pixels{Ecma::round(m_trials[from].chartX - shift),
                             Ecma::round(m_trials[last].chartX + m_spacing.columnWidth - shift)};
        // The new block writes fresh positions into the shared trials at once, although this
        // method is const. Its pixels are therefore read first, and the next block's trials are
        // still untouched when their turn comes.
        blocks.emplaceBack(pixels, m_trials.subspan(from, last - from + 1), m_spacing);
        from = last + 1;
    };
    for (const SessionChartGapVO &gap : m_gaps) {
        addBlockUpTo(size_t(gap.index));
        // All later blocks move left by what this gap exceeds `GAP_WIDTH`, on top of the earlier
        // shifts.
        shift += gap.width - GAP_WIDTH;
    }
    addBlockUpTo(m_trials.size() - 1);
    return blocks;
}

double SessionChartRangeVO::scaleCoefficient() const
{
    // Time per pixel.
    return m_sizeRange.length() > 0 ? timeCovered() / m_sizeRange.length() : 0;
}

QList<SessionChartLabelStateVO> SessionChartRangeVO::timeLabels() const
{
    QList<SessionChartLabelStateVO> labels{{m_sizeRange.start, timeStart()}};
    if (timeLength() == 0)
        return labels;

    const int rangeLabelsCount = Ecma::toInt32(m_sizeRange.length() / (2 * DEFAULT_LABEL_WIDTH));
    for (int i = 1; i < rangeLabelsCount; ++i) {
        // The last label starts one label width before the end, to leave room for its text. With
        // fewer than two labels the loop does not run, so the divisor is never 0.
        const double offset = i * (m_sizeRange.length() - DEFAULT_LABEL_WIDTH) / (rangeLabelsCount - 1);
        labels.append({m_sizeRange.start + offset, timeStart() + offset * scaleCoefficient()});
    }
    return labels;
}

double SessionChartRangeVO::getDatePositionByTime(double time) const
{
    const double coefficient = scaleCoefficient();
    return m_sizeRange.start + (coefficient > 0 ? std::trunc((time - timeStart()) / coefficient) : 0);
}

QList<SessionChartLabelStateVO> SessionChartRangeVO::dateLabels() const
{
    const QDateTime midnight = DateUtil::clearTime(QDateTime::fromMSecsSinceEpoch(qint64(timeStart())));
    const double timeEnd = timeStart() + timeCovered();
    // Counts calendar days, not spans of 24 hours: from 22:00 to 01:00 is 27 hours after the first
    // midnight, which makes 2 days.
    const int days = Ecma::toInt32((timeEnd - double(midnight.toMSecsSinceEpoch())) / DateUtil::DAY_MS) + 1;
    const int most = std::min(MAX_DATE_LABELS_COUNT, Ecma::toInt32(sizeLength() / DATE_LABEL_ROOM) + 1);
    // Ten days with room for 4 labels give a step of 10 / 3 = 3, so the days after the first label
    // are 3, 6 and 9.
    const qint64 dateStep = most > 1 ? std::max(1, days / (most - 1)) : 1;
    // A step that leaves the range would hide that the day changes at all.
    const qint64 firstDay = dateStep < days ? dateStep : 1;

    QList<SessionChartLabelStateVO> labels{{m_sizeRange.start, timeStart()}};
    for (int i = 1; i < std::min(days, most); ++i) {
        // Calendar days, since the one on which the clocks change is not 24 hours long.
        const auto time = double(midnight.addDays(firstDay + (i - 1) * dateStep).toMSecsSinceEpoch());
        const double position = getDatePositionByTime(time);
        // Measured from the last label that was kept, so a midnight skipped for lack of room does
        // not hold back the next.
        if (time < timeEnd && position - labels.constLast().position > LEAST_DATE_LABEL_DISTANCE)
            labels.append({position, time});
    }
    return labels;
}
