#include "base/util/MeasureUtil.h"

#include "base/platform/FrameClock.h"
#include "base/util/Logger.h"

#include <utility>

namespace {

/// Collects the times of coming frames. A request during a measurement extends it.
class FrameTimeProbe : public QObject, public Singleton<FrameTimeProbe>
{
public:
    void measure()
    {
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

} // namespace

void MeasureUtil::callAfterNFrames(int frames, const QObject *context, std::function<void()> function)
{
    FrameClock::instance()->schedule(frames, context, std::move(function));
}

void MeasureUtil::callAfterFourFrames(const QObject *context, std::function<void()> function)
{
    callAfterNFrames(4, context, std::move(function));
}

void MeasureUtil::logNextFrameTime()
{
    FrameTimeProbe::instance()->measure();
}
