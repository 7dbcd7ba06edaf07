#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// One task's result in a measurement of progress.
struct GameScoreVO : BaseVO
{
    double gameId = Ecma::NaN;
    double score = Ecma::NaN;
    bool enabled = false;
    /// The day and the improvement are filled in when the measurements are scored.
    double day = Ecma::NaN;
    QString scorePercent;
    double percent = Ecma::NaN;

    const Properties &properties() const override;
};

/// One measurement of a trainee's progress.
struct ZRTDataItemVO : BaseVO
{
    double day = Ecma::NaN;
    bool hasMath = false;
    QList<GameScoreVO> scores;
    double scoringVersion = Ecma::NaN;
    bool done = false;

    const Properties &properties() const override;
};
