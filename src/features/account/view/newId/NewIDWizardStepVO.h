#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// One crumb of the wizard's step bar.
struct NewIDWizardStepVO
{
    Q_GADGET
    QML_VALUE_TYPE(wizardStep)
    Q_PROPERTY(int stepIndex MEMBER stepIndex CONSTANT)
    Q_PROPERTY(QString stepTitle MEMBER stepTitle CONSTANT)
    Q_PROPERTY(QString viewValue MEMBER viewValue CONSTANT)
    Q_PROPERTY(int valueSize READ valueSize CONSTANT)
    Q_PROPERTY(bool reached READ isReached CONSTANT)
    Q_PROPERTY(bool indexLit READ isIndexLit CONSTANT)

public:
    int stepIndex = 0; ///< From 1.
    QString stepTitle;
    QString viewValue;         ///< What was chosen in the step; empty until then.
    bool active = false;       ///< The step can be reached.
    int currentStateIndex = 0; ///< The wizard's step, from 0.

    int valueSize() const { return stepIndex == 2 && !viewValue.isEmpty() ? 18 : 22; }
    bool isReached() const { return currentStateIndex + 1 >= stepIndex; }
    bool isIndexLit() const { return active || isReached(); }
};
