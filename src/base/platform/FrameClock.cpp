/*
 * Runs functions a given number of frames ahead, driven by a single-shot timer that is armed only
 * while calls are waiting. The frame count therefore stands still when idle.
 */
#include "base/platform/FrameClock.h"

namespace {

constexpr qint64 FRAMES_PER_SECOND = 60;
constexpr qint64 SECOND_MS = 1000;

} // namespace

FrameClock::FrameClock()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &Timer::timeout, &m_timer, [this] { tick(); });
}

Clock::Duration FrameClock::frameAfter(Clock::Duration time)
{
    // Takes the next frame and rounds its time up to whole milliseconds: from 0 ms frame 1 is due
    // at 17, and from 17 ms frame 2 at 34.
    const qint64 frame = time.count() * FRAMES_PER_SECOND / SECOND_MS + 1;
    return Clock::Duration((frame * SECOND_MS + FRAMES_PER_SECOND - 1) / FRAMES_PER_SECOND);
}

void FrameClock::schedule(int frames, const QObject *context, std::function<void()> function)
{
    Q_ASSERT(context);
    // The extra 1 means that a call scheduled during a tick waits for a later one.
    m_calls.emplace(m_frame + std::max(frames, 0) + 1, Call{context, std::move(function)});
    awaitNextFrame();
}

void FrameClock::awaitNextFrame()
{
    if (m_timer.isActive() || isIdle())
        return;
    const Clock::Duration now = Clock::instance()->elapsed();
    m_timer.start(frameAfter(now) - now);
}

void FrameClock::tick()
{
    ++m_frame;
    while (!isIdle() && m_calls.begin()->first <= m_frame) {
        const Call call = std::move(m_calls.extract(m_calls.begin()).mapped());
        if (call.context)
            call.function();
    }
    awaitNextFrame();
}
