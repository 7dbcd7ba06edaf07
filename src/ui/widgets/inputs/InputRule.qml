import QtQuick
import Pavlet.Ui

/// The background of a field: a rule along its bottom edge, in the accent while the field is in use.
Item {
    id: background

    property bool isActive: false
    /// False for a field that lies in a frame of its own.
    property bool ruled: true

    Rectangle {
        anchors.bottom: parent.bottom
        color: background.isActive ? Theme.accent : Theme.rule
        height: 2
        visible: background.ruled
        width: parent.width
    }
}
