import QtQuick
import Pavlet.Ui

/// The hidden log console. Its hot spot is its bottom right corner; until it opens, touches there reach the app too.
Item {
    id: skin

    required property LoggerComponent view

    // Made each time that the console opens, so that it costs nothing at start.
    Loader {
        anchors.fill: parent
        active: skin.view.isLogVisible

        Component.onCompleted: setSource("LogConsole.qml", {view: skin.view})
    }

    Item {
        id: hotSpot

        objectName: "logHotSpot"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: Theme.touchTarget
        width: Theme.touchTarget

        PointHandler {
            readonly property bool isInside: active && hotSpot.contains(point.position)

            onActiveChanged: skin.view.setHeld(active)
            onIsInsideChanged: skin.view.setInside(isInside)
        }
    }
}
