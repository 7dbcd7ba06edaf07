/*
 * Holds a day and its bounds for one side of a range picker. A user's step reloads the value,
 * emitting `changed`, and then emits `stepped`; a load from outside emits only `changed`, so an
 * owner can reload steppers in answer to `stepped` without a loop.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Steps through whole days between two bounds.
class RangeNumericStepper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by RangeCallout")

    Q_PROPERTY(int value READ value NOTIFY changed)
    Q_PROPERTY(bool decrementEnabled READ decrementEnabled NOTIFY changed)
    Q_PROPERTY(bool incrementEnabled READ incrementEnabled NOTIFY changed)

public:
    using QObject::QObject;

    int value() const { return m_value; }
    /// `value` must lie within the bounds.
    void load(int minimum, int value, int maximum);

    bool decrementEnabled() const { return m_value > m_minimum; }
    bool incrementEnabled() const { return m_value < m_maximum; }
    Q_INVOKABLE void decrement();
    Q_INVOKABLE void increment();

signals:
    void changed();
    /// By the user.
    void stepped();

private:
    void step(int by);

    int m_minimum = 0;
    int m_value = 0;
    int m_maximum = 0;
};
