#pragma once

#include "session/vo/ZRTDataItemVO.h"

/// Scores the measurements of the progress indicator against their baseline, the better of the first two.
namespace ZRT {

inline constexpr int INSTRUCTIONS = 125;
inline constexpr int WORKING_MEMORY = 126;
inline constexpr int MATH = 128;

/// Gives each score of one task's series, from the third on, its improvement in percent.
QList<GameScoreVO> calculatePercentScore(QList<GameScoreVO> series);

/// The task's best improvement in percent, completed measurement or not; never below 0.
int getTopImprovement(const QList<ZRTDataItemVO> &measurements, int task);

} // namespace ZRT
