#include "features/resources/RegisterResources.h"

#include "features/resources/business/WendrelEvents.h"

void registerResources()
{
    registerWendrelCommands();
}
