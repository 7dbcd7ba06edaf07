#pragma once

/// Registers the graph commands and the dialogs of the enlarged charts.
void registerCharts();
