/*
 * Defers calls by frames and builds two diagnostics on that. Each diagnostic is a singleton that
 * waits for one frame at a time and, in the callback, either asks for the next frame or ends by
 * writing to the log. Their counters outlive a single request, so a repeated request continues
 * from the state that the last one left.
 */
#include "base/util/MeasureUtil.h"

#include "base/platform/FrameClock.h"
#include "base/platform/Platform.h"
#include "base/util/Logger.h"

#include <utility>

namespace {

/// Collects the times of coming frames. A request during a measurement extends it.
class FrameTimeProbe : public QObject, public Singleton<FrameTimeProbe>
{
public:
    void measure()
    {
        // Sets the count back to 4 in any case. If frames were still due, a callback is already
        // pending and carries on with the new count, so starting a second chain would record
        // frames twice. The start time then stays that of the first request.
        if (std::exchange(m_framesLeft, 4) > 0)
            return;
        m_start = Clock::instance()->elapsed();
        awaitFrame();
    }

private:
    void awaitFrame()
    {
        MeasureUtil::callAfterNFrames(0, this, [this] {
            m_times.append(QString::number((Clock::instance()->elapsed() - m_start).count()));
            if (--m_framesLeft > 0)
                awaitFrame();
            else
                Logger::logDebug("Timer::frames " + std::exchange(m_times, {}).join(','));
        });
    }

    Clock::Duration m_start{};
    int m_framesLeft = 0;
    QStringList m_times;
};

/// Collects on each frame until two collections have been made in the run, then once more after a pause, and reports.
class GarbageCycle : public QObject, public Singleton<GarbageCycle>
{
public:
    void start() { awaitFrame(); }

private:
    static constexpr int COLLECTIONS_PER_RUN = 2;
    static constexpr std::chrono::milliseconds LAST_COLLECTION_DELAY{40};

    void awaitFrame()
    {
        MeasureUtil::callAfterNFrames(0, this, [this] {
            Platform::collectGarbage();
            // The count is not reset between cycles. The first start collects on two frames; a
            // start after that makes it 3, so it collects on one frame and goes straight to the
            // delayed collection.
            if (++m_collections < COLLECTIONS_PER_RUN) {
                awaitFrame();
                return;
            }
            Timer::singleShot(LAST_COLLECTION_DELAY, this, [] {
                Platform::collectGarbage();
                const MemoryUse use = Platform::memoryUse();
                Logger::logDebug("Memory usage. Total: " + QString::number(use.total / 1000)
                                 + ", Free: " + QString::number(use.free / 1000)
                                 + " Private: " + QString::number(use.privateBytes / 1000));
            });
        });
    }

    int m_collections = 0;
};

} // namespace

void MeasureUtil::callAfterNFrames(int frames, const QObject *context, std::function<void()> function)
{
    FrameClock::instance()->schedule(frames, context, std::move(function));
}

void MeasureUtil::callAfterFourFrames(const QObject *context, std::function<void()> function)
{
    // Counting begins at 0 for the next frame, so 4 means the fifth frame from now.
    callAfterNFrames(4, context, std::move(function));
}

void MeasureUtil::logNextFrameTime()
{
    FrameTimeProbe::instance()->measure();
}

void MeasureUtil::startGCCycle()
{
    GarbageCycle::instance()->start();
}
