#pragma once

#include "charts/geometry/SessionChartRangeVO.h"

#include <vector>

/// Fits trials to a width by their times: idle stretches are cut out, and what is left is stretched to fill the room.
class SessionTimeline
{
    Q_DISABLE_COPY_MOVE(SessionTimeline)

public:
    struct Options
    {
        double minColumnWidth = 0;
        /// The trials always fit the width. Otherwise the smallest step gets a whole column, however wide that makes
        /// the timeline.
        bool allowColumnOverlaying = false;
    };

    /// `times` are milliseconds, in ascending order.
    SessionTimeline(const QList<double> &times, double contentWidth, Options options);

    const std::vector<TrialPlace> &trials() const { return m_trials; }
    const QList<SessionChartRangeVO> &ranges() const { return m_ranges; }
    double columnWidth() const { return m_columnWidth; }
    double canvasWidth() const { return m_canvasWidth; }
    /// The middle of the cut between each two ranges.
    QList<double> chartGaps() const;

private:
    void validateGraph();
    void cutAndStretch();
    /// Splits the ranges at their cuts and lines them up. True if any was split.
    bool reduceGraph();
    void stretch(double factor);
    SessionChartRangeVO::Spacing spacing(double columnWidth) const;

    const double m_contentWidth;
    const Options m_options;
    std::vector<TrialPlace> m_trials;
    QList<SessionChartRangeVO> m_ranges;
    double m_minimumTimeDelta = 0;
    double m_columnWidth;
    double m_canvasWidth;
};
