#pragma once

#include <QObject>

#include <memory>

/// A context object that can be replaced. Request handlers, frame delays, timers and connections never run once
/// their context has died, so this is how a late answer is dropped:
///
///     Commands::runEvent(GET_FEED_MESSAGES, page, {.context = m_loads.renew(), .success = ...});
class CallScope
{
public:
    /// The context for a call that lives until the next `reset`.
    QObject *context()
    {
        if (!m_context)
            m_context = std::make_unique<QObject>();
        return m_context.get();
    }

    /// Drops every pending call.
    void reset() { m_context.reset(); }

    /// The context for a call that supersedes the pending ones.
    QObject *renew()
    {
        reset();
        return context();
    }

private:
    std::unique_ptr<QObject> m_context;
};
