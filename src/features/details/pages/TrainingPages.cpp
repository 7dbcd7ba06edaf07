/*
 * Puts together the descriptors of the wide panel's pages, each pairing a factory for a view with
 * the record that the view shows. No view is made here: the factories run only when they are
 * called. Every page but the first also carries a loader, which goes through `loadAfterFirstPage`.
 * Permissions are read during the call, so the list has to be built again for another user.
 */
#include "features/details/pages/TrainingPages.h"

#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"
#include "features/details/pages/TrainingExtendedFifthView.h"
#include "features/details/pages/TrainingExtendedFirstView.h"
#include "features/details/pages/TrainingExtendedFourthView.h"
#include "features/details/pages/TrainingExtendedSecondView.h"
#include "features/details/pages/TrainingExtendedSixthView.h"
#include "features/details/pages/TrainingExtendedThirdView.h"
#include "session/model/PermissionsModel.h"

namespace {

template <typename View>
LazyBaseViewVO page(ViewVO *record, TrainingsController::Loader loader)
{
    // The record is captured as a plain pointer, so it must outlive the descriptor.
    return {[] { return new View; }, record,
            [record, loader] { TrainingsController::instance()->loadAfterFirstPage(record, loader); }};
}

} // namespace

QList<LazyBaseViewVO> TrainingPages::forCurrentUser()
{
    TrainingModel *model = TrainingModel::instance();
    QList<LazyBaseViewVO> pages{
        // Loaded by the request that opens the training.
        {[] { return new TrainingExtendedFirstView; }, model->extendedTrainingInfo(), {}},
        page<TrainingExtendedSecondView>(model->gamesGraphDataVO(), &TrainingsController::loadGamesGraphData),
        page<TrainingExtendedThirdView>(model->sessionDosesDataVO(), &TrainingsController::loadSessionDosesData),
    };
    // The report and the settings are the coach's; the two share their record.
    if (PermissionsModel::instance()->currentTemplate().trainingAccess.showProgressReport) {
        // Without this permission the list has four entries and the sixth view stands at index 3,
        // so a page's index cannot be told from its class name.
        pages.append(page<TrainingExtendedFourthView>(model->coachDataVO(), &TrainingsController::getDataForCoach));
        pages.append(page<TrainingExtendedFifthView>(model->coachDataVO(), &TrainingsController::getDataForCoach));
    }
    pages.append(page<TrainingExtendedSixthView>(model->trainingPlanVO(), &TrainingsController::getTrainingPlanData));
    return pages;
}
