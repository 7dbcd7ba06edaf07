#pragma once

#include "charts/vo/ExerciseVO.h"
#include "charts/vo/GameVO.h"

#include <QRgb>

/// One exercise's doses in one training session.
struct DosesVO : ExerciseVO
{
    explicit DosesVO(int gameId = 0) { id = gameId; }
    /// It sorts last.
    static DosesVO createFakeItem();

    QList<DoseVO> doses;
    int orderInDay = 0;
    int sessionCounter = 0;
    QRgb color = 0;

    /// Sorts the doses, and marks as yellow each failed one that did not cost a level.
    void prepare();
};
