#include "session/vo/TrainingVO.h"

#include <cmath>

double TrainingVO::indexImprovement() const
{
    return std::fmax(maxIndex - startIndex, 0);
}

QString TrainingVO::trainedDaysDisplay() const
{
    return Ecma::toString(trainedDays()) + '/' + Ecma::toString(daysInPlan);
}

const Properties &TrainingVO::properties() const
{
    static const Properties table = BaseTrainingVO::properties()
                                    + Properties{
                                        {"daysInPlan", &TrainingVO::daysInPlan},
                                        {"ageAtTraining", &TrainingVO::ageAtTraining},
                                        {"latestSyncDate", &TrainingVO::latestSyncDate},
                                        {"startIndex", &TrainingVO::startIndex},
                                        {"maxIndex", &TrainingVO::maxIndex},
                                        {"zrtwm", &TrainingVO::zrtwm},
                                        {"zrtfi", &TrainingVO::zrtfi},
                                        {"zrtMath", &TrainingVO::zrtMath},
                                        {"referenceDate", &TrainingVO::referenceDate},
                                        {"ongoing", &TrainingVO::ongoing},
                                        {"ownTraining", &TrainingVO::ownTraining},
                                        {"completed", &TrainingVO::completed},
                                        {"extended", &TrainingVO::extended},
                                        {"canceled", &TrainingVO::canceled},
                                    };
    return table;
}
