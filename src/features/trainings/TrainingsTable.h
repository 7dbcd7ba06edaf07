#pragma once

#include "session/vo/TrainingFilters.h"
#include "session/vo/TrainingVO.h"
#include "ui/widgets/grid/MobileGridComponentColumn.h"

/// Which trainings the list shows, and how they read in its grid.
namespace TrainingsTable {

/// Those whose status is ticked, in their order.
QList<TrainingVO> filterTrainings(const QList<TrainingVO> &trainings, TrainingFilters filters);

QList<MobileGridComponentColumn> getHeaders();
/// One record for each training, with the fields that the columns read.
ValueList rowsOf(const QList<TrainingVO> &trainings);

} // namespace TrainingsTable
