#include "base/platform/SystemClock.h"

SystemClock::SystemClock()
{
    m_sinceStart.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_alarm, &QTimer::timeout, &m_alarm, [this] { wake(); });
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

Clock::Duration SystemClock::elapsed() const
{
    return Duration(m_sinceStart.elapsed());
}

void SystemClock::deadlinesChanged()
{
    if (const auto deadline = nextDeadline())
        m_alarm.start(std::max(*deadline - elapsed(), Duration::zero()));
    else
        m_alarm.stop();
}

/// One call for each turn of the event loop, so that a run of due calls cannot starve input and drawing.
void SystemClock::wake()
{
    if (const auto deadline = nextDeadline(); deadline && *deadline <= elapsed())
        runNext();
    else
        deadlinesChanged();
}
