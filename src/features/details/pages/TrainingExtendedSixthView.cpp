/*
 * Shows the training plan in a grid, with check marks or values. The plan object holds a flag for
 * the view, and the headers it returns follow that flag, so the flag has to be set before the
 * headers are read. The page keeps its own copy of the flag for QML and for the PDF, and both are
 * changed together.
 */
#include "features/details/pages/TrainingExtendedSixthView.h"

#include "features/details/controller/TrainingsController.h"
#include "features/details/model/TrainingModel.h"

namespace {

TrainingPlanVO *plan()
{
    return TrainingModel::instance()->trainingPlanVO();
}

} // namespace

TrainingExtendedSixthView::TrainingExtendedSixthView()
    : BaseExtendedView(Content::Still)
{
    m_grid.setSelectable(false);
    TrainingExtendedSixthView::commitData();
}

void TrainingExtendedSixthView::commitData()
{
    // New data always brings the page back to check marks.
    m_showDetailedView = false;
    plan()->setShowDetails(false);
    emit showDetailedViewChanged();
    m_grid.setColumns(plan()->trainingPlanHeaders());
    m_grid.setDataProvider(plan()->trainingPlanRows());
}

void TrainingExtendedSixthView::showDetailed(bool detailed)
{
    m_showDetailedView = detailed;
    plan()->setShowDetails(detailed);
    // Only the columns are replaced here; the rows that commitData gave the grid remain.
    m_grid.setColumns(plan()->trainingPlanHeaders());
    emit showDetailedViewChanged();
}

void TrainingExtendedSixthView::sendPDF()
{
    // The last argument is the reverse of the detailed view: true asks for check marks.
    TrainingsController::instance()->generateTrainingPlanPdf(TrainingsController::traineeName(), !m_showDetailedView);
}

void TrainingExtendedSixthView::updateStrings()
{
    // The headings take the new language; the view stays as it is.
    m_grid.setColumns(plan()->trainingPlanHeaders());
    BaseExtendedView::updateStrings();
}

QList<HelpDataVO> TrainingExtendedSixthView::getHelpItems()
{
    return {introductionBubble("TrainingsExtendedSixth")};
}
