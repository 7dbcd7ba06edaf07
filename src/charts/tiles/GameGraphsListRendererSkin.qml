import QtQuick
import Pavlet.Ui
import Pavlet.Charts

Item {
    id: skin

    required property GameGraphsListRenderer tile

    signal tapped

    height: 322
    width: 208

    Item {
        anchors.fill: parent
        objectName: "doseTile"
        visible: !skin.tile.isFake

        DoseChartSkin {
            chart: skin.tile.chart
            height: 313
            horizontalTitle.y: chart.canvas.bottom + Theme.space24
            width: 187
            x: 10
            y: 10
        }

        Frame {
            color: Theme.rule
            height: 1
            width: parent.width
            y: parent.height - 2
        }

        Rectangle {
            border.color: skin.tile.chart.color
            border.width: 2
            color: "transparent"
            height: parent.height - 3
            objectName: "tileFrame"
            radius: Theme.controlRadius
            visible: skin.tile.itemSelected
            width: parent.width
        }

        MouseArea {
            anchors.fill: parent

            onClicked: skin.tapped()
        }
    }
}
