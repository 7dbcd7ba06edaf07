import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// What every chart shows: its scene, its titles, the selection frame and the callout. Children lie under the callout.
Item {
    id: skin

    required property BaseChart chart
    /// For the skins built on this one to move.
    readonly property alias title: title
    readonly property alias horizontalTitle: horizontalTitle

    Binding {
        property: "size"
        restoreMode: Binding.RestoreNone
        target: skin.chart
        value: Qt.size(skin.width, skin.height)
    }

    ChartPainter {
        anchors.fill: parent
        chart: skin.chart
    }

    MouseArea {
        anchors.fill: parent

        onClicked: mouse => skin.chart.tap(Qt.point(mouse.x, mouse.y))
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.space4 - border.width
        border.color: Theme.accent
        border.width: 2
        color: "transparent"
        objectName: "selectionFrame"
        radius: Theme.controlRadius
        visible: skin.chart.selected
    }

    Label {
        id: title

        objectName: "chartTitle"
        // Every chart's titles read in capitals, whichever case their texts come in.
        font.capitalization: Font.AllUppercase
        styleName: "graphHeader"
        text: skin.chart.graphTitle
        width: skin.width - x
        wrapMode: Text.Wrap
        x: 2
        y: 2
    }

    Label {
        id: horizontalTitle

        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
        objectName: "horizontalTitle"
        styleName: "axis"
        text: skin.chart.titleX
        width: skin.chart.canvas.width
        x: skin.chart.canvas.x
        y: skin.height - height
    }

    Label {
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
        objectName: "verticalTitle"
        rotation: -90
        styleName: "axis"
        text: skin.chart.titleY
        transformOrigin: Item.TopLeft
        width: skin.chart.canvas.height + 2 * Theme.space16
        y: Math.round(skin.chart.canvas.bottom + Theme.space16)
    }

    ChartSelectedItemPopup {
        chart: skin.chart
        objectName: "chartCallout"
        z: 1

        MouseArea {
            anchors.fill: parent

            onClicked: skin.chart.removeSelection()
        }
    }
}
