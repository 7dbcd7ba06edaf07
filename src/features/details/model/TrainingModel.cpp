#include "features/details/model/TrainingModel.h"

void TrainingModel::replaceTraining(const TrainingVO &training)
{
    // A training is known by its role; a row without one is none of them.
    const auto isIt = [&training](const TrainingVO &row) { return row.roleid == training.roleid; };
    for (TrainingVO &row : m_trainingsList) {
        if (isIt(row))
            row = training;
    }
    for (qsizetype index = 0; index < m_trainingsDataProvider.size(); ++index) {
        if (isIt(m_trainingsDataProvider.at(index))) {
            m_trainingsDataProvider[index] = training;
            emit trainingReplaced(int(index));
        }
    }
}
