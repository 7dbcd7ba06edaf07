#include "session/vo/TrainingListVO.h"

double TrainingListVO::trainedDays() const
{
    return m_trainedDaysCount.isEmpty() ? 0 : Ecma::parseFloat(m_trainedDaysCount.section('/', 0, 0));
}

QString TrainingListVO::trainedDaysCount() const
{
    if (!Value(currentDay).toBool() || !Value(totalDaysInPlan).toBool())
        return "";
    return Ecma::toString(currentDay) + '/' + Ecma::toString(totalDaysInPlan);
}

const Properties &TrainingListVO::properties() const
{
    static const Properties table = BaseTrainingVO::properties()
                                    + Properties{
                                        {"ageAtTraining", &TrainingListVO::ageAtTraining},
                                        {"currentDay", &TrainingListVO::currentDay},
                                        {"dataErrorForStartIndex", &TrainingListVO::dataErrorForStartIndex},
                                        {"extTPlusChildren", &TrainingListVO::extTPlusChildren},
                                        {"extTPlusParent", &TrainingListVO::extTPlusParent},
                                        {"indexMax", &TrainingListVO::indexMax},
                                        {"indexStart", &TrainingListVO::indexStart},
                                        {"parentContactName", &TrainingListVO::parentContactName},
                                        {"parentOrgName", &TrainingListVO::parentOrgName},
                                        {"parentRoleid", &TrainingListVO::parentRoleid},
                                        {"plannedNoOfSessionsPerWeek", &TrainingListVO::plannedNoOfSessionsPerWeek},
                                        {"referanceDate", &TrainingListVO::referanceDate},
                                        {"result", &TrainingListVO::result},
                                        {"totalDaysInPlan", &TrainingListVO::totalDaysInPlan},
                                        {"trainedDaysCount", &TrainingListVO::m_trainedDaysCount},
                                    };
    return table;
}
