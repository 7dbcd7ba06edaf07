#include "features/details/pages/TrainingPages.h"

#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingExtendedFirstView.h"
#include "features/details/pages/TrainingExtendedSecondView.h"
#include "features/details/pages/TrainingExtendedThirdView.h"

namespace {

template <typename View>
LazyBaseViewVO page(ViewVO *record, TrainingsController::Loader loader)
{
    return {[] { return new View; }, record,
            [record, loader] { TrainingsController::instance()->loadAfterFirstPage(record, loader); }};
}

} // namespace

QList<LazyBaseViewVO> TrainingPages::forCurrentUser()
{
    TrainingModel *model = TrainingModel::instance();
    return {
        // Loaded by the request that opens the training.
        {[] { return new TrainingExtendedFirstView; }, model->extendedTrainingInfo(), {}},
        page<TrainingExtendedSecondView>(model->gamesGraphDataVO(), &TrainingsController::loadGamesGraphData),
        page<TrainingExtendedThirdView>(model->sessionDosesDataVO(), &TrainingsController::loadSessionDosesData),
    };
}
