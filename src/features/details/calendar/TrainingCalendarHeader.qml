pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui

/// The names of the weekdays above a calendar's columns.
Row {
    id: header

    property list<string> names

    Repeater {
        model: header.names.length

        Label {
            required property int index

            horizontalAlignment: Text.AlignHCenter
            styleName: "axis"
            text: header.names[index]
            width: header.width / header.names.length
        }
    }
}
