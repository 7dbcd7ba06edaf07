import QtQuick
import Pavlet.Ui

/// What the training module stands on. It hides the app, and keeps touches from it.
Rectangle {
    id: stage

    required property size stretch

    objectName: "trainingStage"
    anchors.fill: parent
    color: "#999999"

    InputBlocker {
        anchors.fill: parent
    }

    Item {
        objectName: "moduleHolder"
        height: stage.height / stage.stretch.height
        width: stage.width / stage.stretch.width

        transform: Scale {
            xScale: stage.stretch.width
            yScale: stage.stretch.height
        }
    }
}
