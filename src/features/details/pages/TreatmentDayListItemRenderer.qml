import QtQuick
import Pavlet.Ui

/// One cell of the day chooser; blank for day 0.
MouseArea {
    id: cell

    required property int day
    property bool selected: false

    objectName: "chooserDay" + day

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: cell.selected ? Theme.accent : Theme.tint
        radius: Theme.controlRadius
        visible: cell.selected || (cell.pressed && cell.day !== 0)
    }

    Label {
        anchors.centerIn: parent
        styleName: cell.selected ? "strong inverse" : "value"
        text: cell.day || ""
    }
}
