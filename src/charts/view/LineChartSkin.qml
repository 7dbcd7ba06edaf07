import QtQuick
import Pavlet.Charts

/// Shows a `LineChart`, with its title on one line.
BaseChartSkin {
    id: skin

    readonly property LineChart lineChart: chart as LineChart

    title.wrapMode: Text.NoWrap

    HighestValuePopup {
        text: skin.lineChart.bubbleText
        tip: skin.lineChart.bubbleTip
    }
}
