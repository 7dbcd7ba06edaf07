#pragma once

#include "features/reports/business/ReportsEvents.h"

/// Serves the three report requests.
void registerReportsCommands();
