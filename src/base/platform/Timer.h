#pragma once

#include "base/platform/Clock.h"

#include <QObject>

/// A timer on the app's `Clock`, so that tests can step it. Like `QTimer`, it repeats unless made single-shot.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    /// Calls `function` once after `delay`, unless `context` has been destroyed by then.
    static void singleShot(Clock::Duration delay, QObject *context, std::function<void()> function);

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isActive() const { return m_ticket.has_value(); }

    /// Starts the timer, or starts it afresh.
    void start(Clock::Duration interval);
    void stop();

signals:
    void timeout();

private:
    void fire();

    std::optional<Clock::Ticket> m_ticket;
    Clock::Duration m_interval{};
    bool m_singleShot = false;
};
