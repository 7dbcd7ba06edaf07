/*
 * Holds the parts of a training's record that a coach sees, all in `m_parts`. Setters built on
 * `store` count towards completeness, while the methods here change data without counting and,
 * apart from the average and `reset`, announce it by a signal.
 */
#include "features/details/vo/CoachDataVO.h"

#include "base/util/CollectionUtils.h"
#include "session/model/MainModel.h"

CoachDataVO::CoachDataVO(QObject *parent)
    : CountingViewVO(ALL_DATA_ELEMENTS_NUM, parent)
{
}

double CoachDataVO::currentAverageTrainingTime() const
{
    constexpr int DAYS = 3;
    if (trainingDays().size() < DAYS)
        return 0;
    // `last` needs at least as many days as it is asked for, hence the check above. Days of 20, 30
    // and 40 minutes give 90 / 3 = 30.
    return CollectionUtils::getCollectionSumByField(trainingDays().last(DAYS), &TimeGraphVO::active) / DAYS;
}

void CoachDataVO::keepDaysStatus(const DaysStatusVO &status)
{
    m_parts.daysStatus = status;
    emit daysStatusKept();
}

// The empty text for 4 to 6 is not null, which keeps "no move possible" apart from "not known
// yet". A status outside 0 to 7 leaves the earlier text.
void CoachDataVO::setTrainingStatus(int status)
{
    m_parts.trainingStatus = status;
    if (status == 0 || status == 1)
        m_parts.newTrainingStatus = MainModel::localized("rejected");
    else if (status == 2)
        m_parts.newTrainingStatus = MainModel::localized("canceled");
    else if (status == 3 || status == 7)
        m_parts.newTrainingStatus = MainModel::localized("completed");
    else if (status >= 4 && status <= 6)
        m_parts.newTrainingStatus = "";
    emit trainingStatusChanged();
}

void CoachDataVO::setExtendedTrainings(const ValueList &plans)
{
    // Both lists are emptied first, so a second call replaces the plans instead of adding to them.
    m_parts.extendedPlans.clear();
    m_parts.extendedPlansPlus.clear();
    for (const Value &plan : plans)
        (plan["planType"].toBool() ? m_parts.extendedPlansPlus : m_parts.extendedPlans).append(plan);
    emit extendedPlansChanged();
}

void CoachDataVO::reset()
{
    m_parts = {};
    CountingViewVO::reset();
}
