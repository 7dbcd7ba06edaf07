/*
 * Moves a value by one day within its bounds and signals each move.
 */
#include "charts/popup/RangeNumericStepper.h"

void RangeNumericStepper::load(int minimum, int value, int maximum)
{
    m_minimum = minimum;
    m_value = value;
    m_maximum = maximum;
    emit changed();
}

void RangeNumericStepper::decrement()
{
    if (decrementEnabled())
        step(-1);
}

void RangeNumericStepper::increment()
{
    if (incrementEnabled())
        step(1);
}

void RangeNumericStepper::step(int by)
{
    load(m_minimum, m_value + by, m_maximum);
    // Sent after the new value is stored, because listeners read it.
    emit stepped();
}
