#pragma once

#include "charts/view/GameChart.h"
#include "charts/vo/GameGraphVO.h"

/// One tile of the exercise-graphs page. A tap on it opens its chart enlarged, after a pause in which its frame shows.
class GameGraphGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by GameGraphTiles")

    Q_PROPERTY(GameChart *gamesGraph READ gamesGraph CONSTANT)

public:
    explicit GameGraphGroup(const GameGraphVO &chartData, QObject *parent = nullptr);

    GameChart *gamesGraph() { return &m_gamesGraph; }

signals:
    /// From the tap until the dialog has closed.
    void busyChanged(bool busy);

private:
    void onTapped();
    void openPopup();

    GameChart m_gamesGraph{this};
};
