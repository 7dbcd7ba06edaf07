#include "charts/popup/RangeCallout.h"

#include <algorithm>

RangeCallout::RangeCallout(QObject *parent)
    : QObject(parent)
{
    for (const RangeNumericStepper *stepper : {&m_minDisplay, &m_maxDisplay})
        connect(stepper, &RangeNumericStepper::stepped, this, [this] { show(chosen()); });
}

void RangeCallout::load(const DayRange &window, const DayRange &days)
{
    m_limits = {std::min(days.first, window.first), days.last};
    show(window);
}

/// Each stepper is the other's bound, so the two may meet but never cross.
void RangeCallout::show(const DayRange &window)
{
    m_minDisplay.load(m_limits.first, window.first, window.last);
    m_maxDisplay.load(window.first, window.last, m_limits.last);
}
