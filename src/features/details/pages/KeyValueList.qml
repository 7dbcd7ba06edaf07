pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui

/// Striped rows of a name and a figure, which take no taps.
Column {
    id: list

    /// Records of "key" and "value".
    property var rows: []

    Repeater {
        model: list.rows

        KeyValueItemRenderer {
            required property int index
            required property var modelData

            key: modelData.key
            ratio: 0.8
            rowIndex: index
            value: modelData.value
            width: list.width
        }
    }
}
