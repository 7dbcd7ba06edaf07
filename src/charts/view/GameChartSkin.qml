import Pavlet.Charts

/// Shows a `GameChart` in its tile.
DoseChartSkin {
    picture.x: 4
    picture.y: 4
}
