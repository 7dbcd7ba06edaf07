import QtQuick
import Pavlet.Ui

/// The background of a field: a grey rule along its bottom edge, the same whether or not the field is in use.
Item {
    id: background

    /// False for a field that lies in a frame of its own.
    property bool ruled: true

    Rectangle {
        anchors.bottom: parent.bottom
        color: Theme.rule
        height: 2
        visible: background.ruled
        width: parent.width
    }
}
