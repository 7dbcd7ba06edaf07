pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// One row of the sortable grid. The first cell is aligned left, the others are centred.
MouseArea {
    id: row

    /// The grid's `headers`.
    property var columns: []
    /// For each column a text, or a picture key.
    property list<string> cells
    property alias color: background.color
    /// Draws the bars of a pressed or selected row.
    property bool isMarked: false

    Rectangle {
        id: background

        anchors.fill: parent
    }

    Row {
        Repeater {
            model: row.columns

            Label {
                id: cell

                required property int index
                required property var modelData
                readonly property string content: row.cells[index] ?? ""

                objectName: "cell" + index
                font.weight: row.isMarked ? Font.DemiBold : Font.Normal
                height: row.height
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignHCenter
                leftPadding: index === 0 ? Theme.space8 : Theme.space4
                rightPadding: Theme.space4
                styleName: "value caption"
                text: modelData.showsPictures ? "" : content
                verticalAlignment: Text.AlignVCenter
                width: modelData.width
                wrapMode: Text.WordWrap

                Repeater {
                    model: cell.modelData.showsPictures ? 1 : 0

                    Picture {
                        anchors.centerIn: parent
                        key: cell.content
                    }
                }
            }
        }
    }

    Repeater {
        model: row.isMarked ? 2 : 0

        Rectangle {
            required property int index

            color: Theme.rule
            height: 2
            width: row.width
            y: index * (row.height - height)
        }
    }
}
