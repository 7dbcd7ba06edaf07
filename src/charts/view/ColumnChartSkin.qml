import Pavlet.Charts

/// Shows a `ColumnChart`, which needs nothing beyond the base.
BaseChartSkin {
}
