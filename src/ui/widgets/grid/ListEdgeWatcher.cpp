/*
 * Turns scroll distances into start and end signals, remembering the last distance and whether the
 * end is armed.
 */
#include "ui/widgets/grid/ListEdgeWatcher.h"

#include "base/reflections/Ecma.h"

#include <utility>

namespace {

constexpr double PULL_THRESHOLD = 30;
constexpr int END_TOLERANCE = 4;

} // namespace

void ListEdgeWatcher::released(double distancePastTop)
{
    if (distancePastTop > PULL_THRESHOLD)
        emit scrolledToStartEvent();
}

void ListEdgeWatcher::scrolled(double distanceToEnd)
{
    // Counts in steps of 4 with the fraction cut off: 10 gives 2 and arms the end, then 3 gives 0
    // and announces it.
    const int distance = Ecma::toInt32(distanceToEnd / END_TOLERANCE);
    const bool hasMoved = std::exchange(m_lastEndDistance, distance) != distance;
    if (distance > 0)
        m_isEndArmed = true;
    else if (hasMoved && std::exchange(m_isEndArmed, false))
        emit scrolledToEndEvent();
}
