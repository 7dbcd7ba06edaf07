/*
 * Keeps delayed calls sorted by deadline and then serial number, and reports each change through
 * deadlinesChanged.
 */
#include "base/platform/Clock.h"

std::optional<Clock::Duration> Clock::nextDeadline() const
{
    if (m_calls.empty())
        return std::nullopt;
    return m_calls.begin()->first.first;
}

void Clock::runNext()
{
    // Taken out before it runs, so the call can schedule or cancel others freely.
    const auto next = m_calls.extract(m_calls.begin());
    deadlinesChanged();
    next.mapped()();
}

Clock::Ticket Clock::schedule(Duration delay, std::function<void()> call)
{
    // A negative delay counts as due now.
    const Ticket ticket{elapsed() + std::max(delay, Duration::zero()), m_nextSerial++};
    m_calls.emplace(ticket, std::move(call));
    deadlinesChanged();
    return ticket;
}

void Clock::cancel(const Ticket &ticket)
{
    m_calls.erase(ticket);
    deadlinesChanged();
}
