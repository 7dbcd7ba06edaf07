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

    Rectangle {
        anchors.fill: parent
        anchors.margins: 40
        color: Theme.page
        radius: 7.5
    }

    DoseDetailedChartSkin {
        chart: skin.overlay.chart
        height: 300
        keepsSwipes: true
        objectName: "doseDetailedChart"
        width: 735
        x: 50
        y: 70
    }

    Button {
        height: 40
        iconName: "close"
        objectName: "overlayCloseButton"
        styleName: "icon"
        width: 40
        x: 740
        y: 50

        onClicked: skin.overlay.close()
    }
}
