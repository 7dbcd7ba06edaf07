/*
 * Keeps at most one ticket with the `Clock` and books a new one for each repeat.
 */
#include "base/platform/Timer.h"

using namespace std::chrono_literals;

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::singleShot(Clock::Duration delay, QObject *context, std::function<void()> function)
{
    auto *timer = new Timer(context);
    timer->setSingleShot(true);
    connect(timer, &Timer::timeout, context, [timer, function = std::move(function)] {
        timer->deleteLater();
        function();
    });
    timer->start(delay);
}

void Timer::start(Clock::Duration interval)
{
    stop();
    m_interval = interval;
    m_ticket = Clock::instance()->schedule(interval, [this] { fire(); });
}

void Timer::stop()
{
    // Null when there is no clock to cancel with; the ticket is then just dropped.
    Clock *clock = AppScope::existing<Clock>();
    if (clock && m_ticket)
        clock->cancel(*m_ticket);
    m_ticket.reset();
}

void Timer::fire()
{
    m_ticket.reset();
    // Rearms before the signal, so that a slot can still stop the timer. The 1 ms floor keeps a
    // zero interval from coming due again at once.
    if (!m_singleShot)
        start(std::max(m_interval, 1ms));
    emit timeout();
}
