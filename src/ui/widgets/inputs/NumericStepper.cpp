/*
 * Holds a number that a button steps up, reporting user steps through `change` and display updates
 * through `displayChanged`.
 */
#include "ui/widgets/inputs/NumericStepper.h"

#include <cmath>

// fmax and fmin pass over NaN, which is how a missing limit binds nothing.

void NumericStepper::setValue(double value)
{
    m_value = std::fmax(value, m_minimum);
    emit displayChanged();
}

void NumericStepper::setStepSize(double stepSize)
{
    m_stepSize = stepSize;
    emit displayChanged();
}

void NumericStepper::setMinimum(double minimum)
{
    m_minimum = minimum;
    setValue(m_value);
}

void NumericStepper::setMaximum(double maximum)
{
    m_maximum = maximum;
    // Bypasses `setValue`, so a maximum below the minimum wins here.
    m_value = std::fmin(m_value, maximum);
    emit displayChanged();
}

bool NumericStepper::canIncrement() const
{
    // With a maximum of 10 and steps of 3, 7 can still go up but 8 cannot. NaN needs its own test,
    // as comparing with it is false.
    return std::isnan(m_maximum) || m_maximum - m_stepSize >= m_value;
}

void NumericStepper::increment()
{
    if (!canIncrement())
        return;
    setValue(m_value + m_stepSize);
    emit change(Ecma::toInt32(m_value - m_stepSize), Ecma::toInt32(m_value));
}
