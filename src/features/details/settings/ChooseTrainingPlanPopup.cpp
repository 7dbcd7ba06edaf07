/*
 * Lists plan names for the buttons and turns the tapped one's index back into a plan id; both go
 * by the order of `m_plans`.
 */
#include "features/details/settings/ChooseTrainingPlanPopup.h"

#include "base/reflections/Ecma.h"
#include "session/model/MainModel.h"

QStringList ChooseTrainingPlanPopup::planLabels() const
{
    QStringList labels;
    for (const Value &plan : m_plans)
        labels.append(MainModel::localized("ProductNameForTreatmentid-" + Ecma::toString(plan["planID"].toNumber())));
    return labels;
}

void ChooseTrainingPlanPopup::choose(int index)
{
    // An index outside the list is ignored, so the popup stays unanswered.
    if (index >= 0 && index < m_plans.size())
        acceptWith(m_plans.at(index)["planID"].toNumber());
}
