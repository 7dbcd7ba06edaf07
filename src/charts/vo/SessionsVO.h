#pragma once

#include "charts/vo/ExerciseVO.h"
#include "charts/vo/SessionVO.h"

/// One exercise's trials on one day.
struct SessionsVO : ExerciseVO
{
    explicit SessionsVO(int recordId = 0) { id = recordId; }
    static SessionsVO createFakeItem() { return SessionsVO(FAKE_ITEM_ID); }

    int gameid = 0;
    /// Each has a valid time.
    QList<SessionVO> trials;
    QRgb color = 0;

    int exerciseId() const override { return gameid; }
    const Properties &properties() const override;
};
