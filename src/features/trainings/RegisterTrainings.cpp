/*
 * Registers `TrainingsView` under its view key, so navigation can find it.
 */
#include "features/trainings/RegisterTrainings.h"

#include "features/trainings/TrainingsView.h"
#include "ui/navigation/AppViews.h"
#include "ui/navigation/ViewRegistry.h"

void registerTrainings()
{
    ViewRegistry::add<TrainingsView>(AppViews::TRAININGS_VIEW);
}
