import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// Says so over the empty days of a chart of a training that has had no session yet, on a ground that hides the
/// grid lines behind it.
Rectangle {
    required property ColumnChart chart

    color: Theme.page
    height: state.height + Theme.space8
    objectName: "noSessionsState"
    visible: !chart.hasValues
    width: state.width + Theme.space16
    x: chart.canvas.x + Math.round((chart.canvas.width - width) / 2)
    y: chart.canvas.y + Math.round((chart.canvas.height - height) / 2)

    EmptyState {
        id: state

        icon: "insert_chart"
        small: true
        text: qsTrId("NoSessionsYet")
        width: parent.chart.canvas.width - 2 * Theme.space16
        x: Theme.space8
        y: Theme.space4
    }
}
