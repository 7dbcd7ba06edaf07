#pragma once

#include "base/reflections/Ecma.h"

#include <QObject>
#include <QQmlEngine>

/// A counter that only goes up, shown by `NumericStepperSkin`. A limit of NaN means none.
class NumericStepper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY displayChanged)
    Q_PROPERTY(bool canIncrement READ canIncrement NOTIFY displayChanged)

public:
    using QObject::QObject;

    double value() const { return m_value; }
    /// Keeps to the minimum. The maximum binds only the button.
    void setValue(double value);
    void setStepSize(double stepSize);
    /// A new limit moves a value that lies beyond it.
    void setMinimum(double minimum);
    void setMaximum(double maximum);

    QString text() const { return Ecma::toString(m_value); }
    bool canIncrement() const;
    Q_INVOKABLE void increment();

signals:
    /// The user has stepped up.
    void change(int oldValue, int newValue);
    void displayChanged();

private:
    double m_value = 0;
    double m_stepSize = 1;
    double m_minimum = Ecma::NaN;
    double m_maximum = Ecma::NaN;
};
