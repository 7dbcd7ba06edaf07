import QtQuick
import Pavlet.Ui
import Pavlet.Charts

Rectangle {
    id: skin

    required property DoseDetailedOverlay overlay

    color: Theme.alpha("black", 0.5)
    implicitHeight: 410
    implicitWidth: 832
    objectName: "doseDetailedOverlay"
    visible: overlay.visible

    InputBlocker {
        anchors.fill: parent
    }

    // As large as what it holds and the dialog padding around it, in the middle of the overlay.
    Rectangle {
        id: panel

        color: Theme.page
        height: content.height + 2 * Theme.dialogPadding
        objectName: "doseDetailedPanel"
        radius: 7.5
        width: content.width + 2 * Theme.dialogPadding
        x: Math.round((skin.width - width) / 2)
        y: Math.round((skin.height - height) / 2)

        // The chart, with the exercise's picture in its ring rising above its top left corner, and the close button
        // over its top right corner.
        Item {
            id: content

            readonly property int ring: 2
            readonly property int rise: 20

            height: chart.height + rise + ring
            width: chart.width + ring
            x: Theme.dialogPadding
            y: Theme.dialogPadding

            DoseDetailedChartSkin {
                id: chart

                chart: skin.overlay.chart
                height: 300
                keepsSwipes: true
                objectName: "doseDetailedChart"
                width: 735
                x: content.ring
                y: content.rise + content.ring
            }

            Button {
                height: 40
                iconName: "close"
                objectName: "overlayCloseButton"
                styleName: "icon"
                width: 40
                x: chart.x + 690
                y: chart.y - content.rise

                onClicked: skin.overlay.close()
            }
        }
    }
}
