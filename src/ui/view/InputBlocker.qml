import QtQuick

/// Keeps every touch, click and wheel turn from what lies under it.
MouseArea {
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true

    onWheel: wheel => wheel.accepted = true
}
