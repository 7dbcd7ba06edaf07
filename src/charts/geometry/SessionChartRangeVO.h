#pragma once

#include <QList>

#include <cmath>
#include <span>

namespace SessionChartConsts {

/// An empty stretch between two columns that is wider than this is cut.
inline constexpr double MIN_GAP_WIDTH = 100;
/// What is left of a cut.
inline constexpr double GAP_WIDTH = 60;
/// The room of one time label.
inline constexpr double DEFAULT_LABEL_WIDTH = 34;
inline constexpr int MAX_DATE_LABELS_COUNT = 9;

} // namespace SessionChartConsts

/// A stretch of pixels or of milliseconds.
struct RangeVO
{
    double start = 0;
    double end = 0;

    double length() const { return std::abs(end - start); }
    void move(double delta) { *this = {start + delta, end + delta}; }
};

/// A trial's time in milliseconds, and the left edge of its column.
struct TrialPlace
{
    double time = 0;
    double chartX = 0;
};

/// A cut in the timeline.
struct SessionChartGapVO
{
    double xPosition = 0;
    double width = 0;
    /// Of the trial before it.
    qsizetype index = 0;
};

/// The middle of a label, and the time that it shows.
struct SessionChartLabelStateVO
{
    double position = 0;
    double time = 0;
};

/// A run of trials that is mapped linearly from time to pixels. It places its trials whenever it changes.
class SessionChartRangeVO
{
public:
    struct Spacing
    {
        double columnWidth = 0;
        /// The smallest positive step between two trials of the whole chart.
        double minTimeDistance = 0;
        /// The last column ends with the range, at the price of overlaps; otherwise each step has its own room.
        bool allowOverlaying = false;
    };

    /// `trials` are at least one, sorted by time, and must outlive the range.
    SessionChartRangeVO(RangeVO sizeRange, std::span<TrialPlace> trials, Spacing spacing);

    const RangeVO &sizeRange() const { return m_sizeRange; }
    double timeLength() const { return m_trials.back().time - timeStart(); }
    /// One column for trials that share one moment.
    double sizeLength() const { return timeLength() == 0 ? m_spacing.columnWidth : m_sizeRange.length(); }
    /// The cuts that this range needs; their indexes count from its first trial.
    const QList<SessionChartGapVO> &gaps() const { return m_gaps; }

    void setColumnWidth(double width) { m_spacing.columnWidth = width; }
    void scaleRange(double extra);
    void moveRange(double delta);
    /// The range split at its cuts, each of which shrinks to `GAP_WIDTH`.
    QList<SessionChartRangeVO> getSubRanges() const;

    /// About one for each two label widths, from the start to one label width before the end.
    QList<SessionChartLabelStateVO> timeLabels() const;
    /// One at the start, and one at each later midnight that has room.
    QList<SessionChartLabelStateVO> dateLabels() const;

private:
    double timeStart() const { return m_trials.front().time; }
    /// From the first trial to one step after the last.
    double timeCovered() const { return timeLength() + m_spacing.minTimeDistance; }
    /// Milliseconds per pixel.
    double scaleCoefficient() const;
    double getDatePositionByTime(double time) const;
    void determineItemsPositions();

    RangeVO m_sizeRange;
    std::span<TrialPlace> m_trials;
    Spacing m_spacing;
    QList<SessionChartGapVO> m_gaps;
};
