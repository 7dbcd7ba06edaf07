#pragma once

#include "base/platform/Clock.h"

/// A clock that moves only when a test steps it. Timers and frame delays run inside the step, each at its own time.
class ManualClock final : public Clock
{
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    Duration elapsed() const override { return m_elapsed; }

    void setNow(const QDateTime &now) { m_start = now.addMSecs(-m_elapsed.count()); }
    void advance(Duration duration);
    void advanceFrames(int frames);

    using Clock::nextDeadline;

private:
    QDateTime m_start = QDateTime::currentDateTime();
    Duration m_elapsed{};
};
