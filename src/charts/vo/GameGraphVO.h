#pragma once

#include "charts/vo/ExerciseVO.h"
#include "charts/vo/GameVO.h"

/// One exercise, with one row for each training day.
struct GameGraphVO : ExerciseVO
{
    explicit GameGraphVO(int gameId = 0) { id = gameId; }

    QList<GameVO> doses;

    QString titleX() const override;
};
