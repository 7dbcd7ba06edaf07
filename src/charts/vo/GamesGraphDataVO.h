/*
 * Holds one graph for each exercise and marks the page's data as loaded once they are set.
 */
#pragma once

#include "charts/vo/GameGraphVO.h"
#include "session/vo/ViewVO.h"

/// The data of the exercise-graphs page.
class GamesGraphDataVO : public ViewVO
{
    Q_OBJECT

public:
    explicit GamesGraphDataVO(QObject *parent = nullptr)
        : ViewVO(parent)
    {
    }

    const QList<GameGraphVO> &gamesGraphData() const { return m_gamesGraphData; }

    void setGamesGraphData(const QList<GameGraphVO> &exercises)
    {
        // The list is stored before the flag is set, so whoever reacts to the flag finds the new
        // graphs.
        m_gamesGraphData = exercises;
        setAllDataLoaded(true);
    }

    void reset() override
    {
        m_gamesGraphData.clear();
        ViewVO::reset();
    }

private:
    QList<GameGraphVO> m_gamesGraphData;
};
