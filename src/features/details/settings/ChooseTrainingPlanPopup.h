#pragma once

#include "base/reflections/Value.h"
#include "ui/popup/BasePopup.h"

#include <QStringList>

/// Offers the plans by which a training can be extended, one button each. A tap reports the plan's id; the opener
/// does the extending.
class ChooseTrainingPlanPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList planLabels READ planLabels CONSTANT)

public:
    /// The server's plan records, each with its "planID".
    using Data = ValueList;
    using Result = double;

    using BasePopup::BasePopup;

    void setExtData(const ValueList &plans) { m_plans = plans; }
    QStringList planLabels() const;

    Q_INVOKABLE void choose(int index);

private:
    ValueList m_plans;
};
