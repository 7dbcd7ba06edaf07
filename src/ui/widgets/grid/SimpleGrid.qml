pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// A light table: column titles above rows that `itemRenderer` draws whole. It neither sorts, selects nor scrolls.
Column {
    id: grid

    /// `DataGridVO`s, or any objects with `headerText` and `width`.
    property var columns: []
    property alias dataProvider: rows.model
    property alias itemRenderer: rows.delegate
    /// Where the titles start.
    property real firstColumnWidth: 0
    property string headerStyleName: "strong caption"

    spacing: 10

    Row {
        objectName: "simpleGridHeader"
        // Hidden titles keep their room.
        opacity: rows.count > 0 ? 1 : 0
        spacing: 10
        x: grid.firstColumnWidth

        Repeater {
            model: grid.columns

            Label {
                required property var modelData

                styleName: grid.headerStyleName
                text: modelData.headerText
                width: modelData.width || 120
                wrapMode: Text.Wrap
            }
        }
    }

    Column {
        width: parent.width

        Repeater {
            id: rows
        }
    }
}
