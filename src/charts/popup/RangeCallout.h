#pragma once

#include "charts/geometry/ChartFrame.h"
#include "charts/popup/RangeNumericStepper.h"

/// The picker of the first and the last day that an enlarged chart shows. Its owner shows and hides it.
class RangeCallout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a dialog")

    Q_PROPERTY(RangeNumericStepper *minDisplay READ minDisplay CONSTANT)
    Q_PROPERTY(RangeNumericStepper *maxDisplay READ maxDisplay CONSTANT)

public:
    explicit RangeCallout(QObject *parent = nullptr);

    RangeNumericStepper *minDisplay() { return &m_minDisplay; }
    RangeNumericStepper *maxDisplay() { return &m_maxDisplay; }

    /// Starts from the window that is shown, which may begin before the days that have data.
    void load(const DayRange &window, const DayRange &days);
    Q_INVOKABLE void commitValue() { emit close(chosen()); }

signals:
    void close(const DayRange &window);

private:
    DayRange chosen() const { return {m_minDisplay.value(), m_maxDisplay.value()}; }
    void show(const DayRange &window);

    RangeNumericStepper m_minDisplay{this};
    RangeNumericStepper m_maxDisplay{this};
    DayRange m_limits;
};
