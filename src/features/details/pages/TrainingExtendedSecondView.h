#pragma once

#include "charts/tiles/GameGraphTiles.h"
#include "features/details/pages/BaseExtendedView.h"

/// The exercise-graphs page: one level chart for each exercise that has been trained.
class TrainingExtendedSecondView : public BaseExtendedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(GameGraphTiles *gameDataGroup READ gameDataGroup CONSTANT)
    Q_PROPERTY(bool hasNoGames MEMBER m_hasNoGames NOTIFY committed)

public:
    GameGraphTiles *gameDataGroup() { return &m_gameDataGroup; }

    QList<HelpDataVO> getHelpItems() override;

signals:
    void committed();

private:
    void commitData() override;

    GameGraphTiles m_gameDataGroup{this};
    bool m_hasNoGames = false; ///< Never while the exercises are still on their way.
};
