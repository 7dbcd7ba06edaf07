#pragma once

#include <QObject>
#include <QPointer>

/// A context object that can be replaced. Request handlers, frame delays, timers and connections never run once
/// their context has died, so this is how a late answer is dropped:
///
///     Commands::runEvent(GET_FEED_MESSAGES, page, {.context = m_loads.renew(), .success = ...});
///
/// A scope can lie within another, for the work that an answer sets going a few frames later: whatever drops the
/// request's pending calls drops that work too, so a newer request never lets an overtaken answer show.
///
///     CallScope m_request;
///     CallScope m_showing{m_request};
class CallScope
{
    Q_DISABLE_COPY_MOVE(CallScope)

public:
    CallScope() = default;
    explicit CallScope(CallScope &outer)
        : m_outer(&outer)
    {
    }
    ~CallScope() { reset(); }

    /// The context for a call that lives until the next `reset`, here or in the scope that this one lies within.
    QObject *context()
    {
        if (!m_context)
            m_context = new QObject(m_outer ? m_outer->context() : nullptr);
        return m_context;
    }

    /// Drops every pending call.
    void reset() { delete m_context.data(); }

    /// The context for a call that supersedes the pending ones.
    QObject *renew()
    {
        reset();
        return context();
    }

private:
    CallScope *m_outer = nullptr;
    QPointer<QObject> m_context;
};
