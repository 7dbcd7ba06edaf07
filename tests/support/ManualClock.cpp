/*
 * Steps a test's time from deadline to deadline, so each timer runs with the clock at its own due
 * time.
 */
#include "support/ManualClock.h"

#include "base/platform/FrameClock.h"

void ManualClock::advance(Duration duration)
{
    const Duration end = m_elapsed + duration;
    // Asked anew after each run, since a timer may set another that is due before `end`.
    for (auto deadline = nextDeadline(); deadline && *deadline <= end; deadline = nextDeadline()) {
        m_elapsed = *deadline;
        runNext();
    }
    m_elapsed = end;
}

void ManualClock::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        advance(FrameClock::frameAfter(m_elapsed) - m_elapsed);
}
