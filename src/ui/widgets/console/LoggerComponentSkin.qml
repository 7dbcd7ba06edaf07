import QtQuick
import Pavlet.Ui

/// The hidden log console. Its hot spot is its bottom right corner, and touches there reach nothing under it.
Item {
    id: skin

    required property LoggerComponent view

    // Made each time that the console opens, so that it costs nothing at start.
    Loader {
        anchors.fill: parent
        active: skin.view.isLogVisible

        Component.onCompleted: setSource("LogConsole.qml", {view: skin.view})
    }

    // Once the console is open, its close button in the same corner takes the taps, and the press that opened it
    // ends without one.
    MouseArea {
        objectName: "logHotSpot"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        enabled: !skin.view.isLogVisible
        height: Theme.touchTarget
        width: Theme.touchTarget

        onContainsMouseChanged: skin.view.setInside(containsMouse)
        onPressedChanged: skin.view.setHeld(pressed)
    }
}
