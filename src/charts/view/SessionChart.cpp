/*
 * Lays out a day's trials in time order and turns taps into the selection of an exercise. A tap is
 * resolved to a game id, by icon first and then by column, and the selection follows a frame
 * later. New data and removeBlockSelection drop a selection that is still waiting. A drawn column
 * refers to its trial by its position in m_trials, so a change of the list must be followed by a
 * redraw.
 */
#include "charts/view/SessionChart.h"

#include "base/consts/AppConsts.h"
#include "base/util/DateUtil.h"
#include "base/util/MeasureUtil.h"
#include "charts/geometry/ChartLayouts.h"
#include "charts/geometry/SessionAxis.h"

#include <algorithm>

SessionChart::SessionChart(QObject *parent)
    : BaseChart(parent)
{
    setCanvasPaddings({50, 5, 10, 50});
}

void SessionChart::setDataProvider(const QList<SessionVO> &trials)
{
    m_trials = trials;
    // A trial without a valid time or a finite level has no place on the axes.
    m_trials.removeIf(
        [](const SessionVO &trial) { return !trial.dateTime.isValid() || !std::isfinite(trial.trialLevel); });
    // Trials with the same time keep the order they came in.
    std::ranges::stable_sort(m_trials, std::less(), &SessionVO::dateTime);

    m_selectedId = 0;
    // A waiting selection belongs to the old list and would otherwise be applied to the new one.
    m_pendingSelections.reset();
    setScrollPosition(0);
    emit rewound();
    redraw();
}

qreal SessionChart::getColumnWidth() const
{
    return std::min(scene().columnWidth, ChartLayouts::MAX_COLUMN_WIDTH);
}

bool SessionChart::crossesMidnight() const
{
    // A range of more than three days gives false, although it does contain midnights.
    const ChartRanges &ranges = scene().ranges;
    return ranges.maxValueX - ranges.minValueX <= 3 * DateUtil::DAY_MS
           && !SessionAxis::withoutMidnight(ranges.maxValueX, ranges.minValueX);
}

void SessionChart::selectBlock(int gameId)
{
    // Selecting 7 while 7 is selected gives 0, which means none.
    m_selectedId = gameId == m_selectedId ? 0 : gameId;
    redraw();
}

void SessionChart::removeBlockSelection()
{
    m_pendingSelections.reset();
    if (m_selectedId != 0)
        selectBlock(0);
}

ChartScene SessionChart::drawData(const ChartFrame &frame) const
{
    return ChartLayouts::sessionDay(m_trials, frame, m_selectedId);
}

void SessionChart::onClick(QPointF point)
{
    if (const std::optional<int> gameId = exerciseAt(point)) {
        // The signal below goes out first, so a slot called directly still reads the old
        // selectedId().
        MeasureUtil::callAfterNFrames(1, m_pendingSelections.context(), [this, gameId] { selectBlock(*gameId); });
        emit selectedItemChange(*gameId);
    }
}

std::optional<int> SessionChart::exerciseAt(QPointF point) const
{
    // An icon wins over a column under the same point.
    if (const ChartIconRenderer *icon = scene().iconAt(point))
        return icon->gameId;
    const ChartItemRenderer *column = scene().itemAt(point);
    // A finger is wider than a column.
    if (!column && AppConsts::IS_MOBILE())
        column = columnNear(point.x());
    return column ? std::optional(m_trials.at(column->index).gameId) : std::nullopt;
}

const ChartItemRenderer *SessionChart::columnNear(qreal x) const
{
    const ChartItemRenderer *nearest = nullptr;
    // The reach shrinks to the best distance so far. With columns 6 wide, a centre 11 away is
    // taken and one 12 away is not; of two equally near columns the earlier wins.
    qreal reach = 2 * scene().columnWidth;
    for (const ChartItemRenderer &column : scene().items) {
        if (const qreal distance = std::abs(column.x + scene().columnWidth / 2 - x); distance < reach) {
            reach = distance;
            nearest = &column;
        }
    }
    return nearest;
}
