/*
 * Hands the exercises' level graphs to the tiles and works out whether the page has to say that
 * there are none.
 */
#include "features/details/pages/TrainingExtendedSecondView.h"

#include "features/details/model/TrainingModel.h"

void TrainingExtendedSecondView::commitData()
{
    const GamesGraphDataVO *graphs = TrainingModel::instance()->gamesGraphDataVO();
    m_gameDataGroup.setDataProvider(graphs->gamesGraphData());
    // An empty list counts as no exercises only once loading is complete; before that it just
    // means that nothing has arrived.
    m_hasNoGames = graphs->allDataLoaded() && graphs->gamesGraphData().isEmpty();
    emit committed();
}

QList<HelpDataVO> TrainingExtendedSecondView::getHelpItems()
{
    return {introductionBubble("TrainingsExtendedSecond")};
}
