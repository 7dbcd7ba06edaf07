#include "features/resources/RegisterResources.h"

void registerResources() {}
