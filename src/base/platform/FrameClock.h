#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/Timer.h"

#include <QPointer>

#include <functional>
#include <map>

/// Counts frames at 60 Hz. An idle window renders none, so this clock keeps its own beat, and only while a call waits.
class FrameClock : public Singleton<FrameClock>
{
public:
    /// When the first frame after `time` falls, both on the scale of `Clock::elapsed`.
    static Clock::Duration frameAfter(Clock::Duration time);

    /// Calls `function` once `frames` frames have gone by, at the frame that follows them.
    void schedule(int frames, const QObject *context, std::function<void()> function);
    bool isIdle() const { return m_calls.empty(); }

private:
    friend class AppScope;

    struct Call
    {
        QPointer<const QObject> context;
        std::function<void()> function;
    };

    FrameClock();

    void awaitNextFrame();
    void tick();

    Timer m_timer;
    qint64 m_frame = 0;
    std::multimap<qint64, Call> m_calls; ///< By frame, then in the order of scheduling.
};
