/*
 * Reshapes server answers into chart records. Two functions fold rows or blocks of the same
 * exercise into one entry through a linear search of the result list, which keeps the order of
 * first appearance. The third joins an answer with the request that it belongs to.
 */
#include "charts/business/GraphAnswers.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QList<GameGraphVO> GraphAnswers::groupExercises(const Value &answer)
{
    QList<GameGraphVO> exercises;
    for (const GameVO &row : BaseVO::createArray<GameVO>(answer)) {
        const int gameId = Ecma::toInt32(row.id);
        const auto known = std::ranges::find(exercises, gameId, &GameGraphVO::exerciseId);
        // The reference is used up before the next row, as a later `emplaceBack` may move the
        // entries. Rows with the ids 7, 3, 7 give exercise 7 with two doses, then 3 with one.
        GameGraphVO &exercise = known != exercises.end() ? *known : exercises.emplaceBack(gameId);
        exercise.doses.append(row);
    }
    return exercises;
}

QList<SessionsVO> GraphAnswers::mergeBlocks(const Value &answer)
{
    QList<SessionsVO> exercises;
    QHash<int, QSet<QDateTime>> timesOfFirstBlock;
    for (const SessionsVO &block : BaseVO::createArray<SessionsVO>(answer)) {
        QSet<QDateTime> &times = timesOfFirstBlock[block.gameid];
        const auto first = std::ranges::find(exercises, block.gameid, &SessionsVO::gameid);
        if (first == exercises.end()) {
            exercises.append(block);
            // Only the first block's times are recorded. Trials added from later blocks are not,
            // so two later blocks may both add a trial of the same time.
            for (const SessionVO &trial : block.trials)
                times.insert(trial.dateTime);
            continue;
        }
        for (const SessionVO &trial : block.trials) {
            if (!times.contains(trial.dateTime))
                first->trials.append(trial);
        }
    }
    return exercises;
}

DosesVO GraphAnswers::readDoses(const Value &answer, const DoseGraphRequest &request)
{
    DosesVO exercise(request.gameId);
    exercise.orderInDay = request.orderInDay;
    exercise.sessionCounter = request.sessionCounter;
    exercise.doses = BaseVO::createArray<DoseVO>(answer.list());
    // Each dose gets the exercise's id, replacing any that was read from the answer.
    for (DoseVO &dose : exercise.doses)
        dose.id = request.gameId;
    return exercise;
}
