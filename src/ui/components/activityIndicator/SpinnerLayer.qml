import QtQuick
import Pavlet.Ui

/// Shows the drawn spinners and all spinners' captions. The application has one, above its dialogs.
Item {
    id: spinnerLayer

    Component.onCompleted: ActivityIndicators.layer = spinnerLayer

    Repeater {
        model: ActivityIndicators.spinners

        ActivityIndicator {
            required property spinnerMark modelData

            objectName: "spinner"
            color: modelData.color
            height: modelData.size
            width: modelData.size
            x: modelData.centre.x - width / 2
            y: modelData.centre.y - height / 2
        }
    }

    Repeater {
        model: ActivityIndicators.captions

        Label {
            required property spinnerMark modelData

            objectName: "spinnerCaption"
            styleName: "value"
            text: modelData.caption
            x: Math.round(modelData.centre.x - width / 2)
            y: modelData.centre.y + 30

            // It may lie over anything.
            Rectangle {
                anchors.centerIn: parent
                color: Theme.alpha(Theme.page, 0.9)
                height: parent.height + Theme.space8
                radius: height / 2
                width: parent.width + Theme.space24
                z: -1
            }
        }
    }
}
