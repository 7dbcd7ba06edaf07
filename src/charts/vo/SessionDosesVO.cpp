/*
 * Keeps a day's exercises, doses and order list together for one page. Storing the exercises also
 * fills in what their trials lack, and it is the one setter here that counts a part, matching the
 * single part given to the constructor. Doses and order entries are each sorted as they are
 * stored.
 */
#include "charts/vo/SessionDosesVO.h"

#include <algorithm>

SessionDosesVO::SessionDosesVO(QObject *parent)
    : CountingViewVO(ALL_DATA_ELEMENTS_NUM, parent)
{
}

void SessionDosesVO::setSessionGraphData(const QList<SessionsVO> &exercises)
{
    m_sessionGraphData = exercises;
    size_t position = 0;
    for (SessionsVO &exercise : m_sessionGraphData) {
        // The colours repeat when they run out: with 14 of them, the exercise at position 14 gets
        // the first one again.
        exercise.color = GAMES_COLORS.at(position++ % GAMES_COLORS.size());
        int number = 0;
        for (SessionVO &trial : exercise.trials) {
            trial.gameId = exercise.gameid;
            trial.color = exercise.color;
            trial.orderInDose = ++number;
        }
    }
    // This comes last, so that the colours, ids and numbers are in place when the part is counted.
    countPart();
}

QList<SessionVO> SessionDosesVO::allTrials() const
{
    // The result is grouped by exercise and not sorted by time; SessionChart does that itself.
    QList<SessionVO> trials;
    for (const SessionsVO &exercise : m_sessionGraphData)
        trials += exercise.trials;
    return trials;
}

void SessionDosesVO::setDoseGraphData(const QList<DosesVO> &doses)
{
    applyGamesOrder();
    m_doseGraphData = doses;
    // A fake item has the largest int as its order and so ends up last.
    std::ranges::stable_sort(m_doseGraphData, {}, &DosesVO::orderInDay);
}

void SessionDosesVO::setGamesOrderList(const QList<GameOrderVO> &orders)
{
    applyGamesOrder();
    m_gamesOrderList = orders;
    std::ranges::stable_sort(m_gamesOrderList, {}, &GameOrderVO::order);
}

void SessionDosesVO::applyGamesOrder()
{
    // An exercise without an entry keeps its order, and of several entries for one exercise the
    // last wins.
    for (const GameOrderVO &entry : std::as_const(m_gamesOrderList)) {
        for (DosesVO &exercise : m_doseGraphData) {
            if (exercise.exerciseId() == entry.gameId)
                exercise.orderInDay = entry.order;
        }
    }
}

void SessionDosesVO::reset()
{
    m_sessionGraphData.clear();
    m_doseGraphData.clear();
    m_gamesOrderList.clear();
    CountingViewVO::reset();
}
