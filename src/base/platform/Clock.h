#pragma once

#include "base/platform/AppScope.h"

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

/// The app's only source of time. The app runs on `SystemClock`; tests step a clock of their own.
class Clock : public Singleton<Clock>
{
    Q_DISABLE_COPY_MOVE(Clock)

public:
    using Duration = std::chrono::milliseconds;

    Clock() = default;
    virtual ~Clock() = default;

    /// The local date and time.
    virtual QDateTime now() const = 0;
    /// The time since the app started; never goes back.
    virtual Duration elapsed() const = 0;

protected:
    std::optional<Duration> nextDeadline() const;
    /// Runs the call that is due first. There must be one.
    void runNext();
    virtual void deadlinesChanged() {}

private:
    friend class Timer;

    /// The deadline, and a serial number that keeps calls with one deadline in order.
    using Ticket = std::pair<Duration, quint64>;

    Ticket schedule(Duration delay, std::function<void()> call);
    void cancel(const Ticket &ticket);

    std::map<Ticket, std::function<void()>> m_calls;
    quint64 m_nextSerial = 0;
};
