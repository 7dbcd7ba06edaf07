#pragma once

#include "charts/business/GraphEvents.h"

/// Turns the answers of the graph methods into records. Exercises stand in the order of their first appearance.
namespace GraphAnswers {

/// Rows of exercise and day, grouped by exercise.
QList<GameGraphVO> groupExercises(const Value &answer);
/// A day's blocks, merged by exercise. A later block's trial is dropped if the first block has one at that time.
QList<SessionsVO> mergeBlocks(const Value &answer);
DosesVO readDoses(const Value &answer, const DoseGraphRequest &request);

} // namespace GraphAnswers
