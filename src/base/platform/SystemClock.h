#pragma once

#include "base/platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// Real time. It wakes the event loop only when a call is due.
class SystemClock final : public Clock
{
public:
    SystemClock();

    QDateTime now() const override;
    Duration elapsed() const override;

private:
    void deadlinesChanged() override;
    void wake();

    QElapsedTimer m_sinceStart;
    QTimer m_alarm;
};
