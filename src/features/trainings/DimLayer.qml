pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Trainings

/// Dims all of the list but the selected row, and keeps every touch from it.
InputBlocker {
    id: dim

    required property DetailsPanelLink link
    readonly property rect row: link.selectedRow

    enabled: link.dimmed
    opacity: link.dimmed ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.duration
            easing.type: Easing.OutCubic
        }
    }

    onClicked: link.tapDimLayer()

    Repeater {
        model: [Qt.rect(0, 0, dim.row.left, dim.height),
            Qt.rect(dim.row.right, 0, dim.width - dim.row.right, dim.height),
            Qt.rect(dim.row.left, 0, dim.row.width, dim.row.top),
            Qt.rect(dim.row.left, dim.row.bottom, dim.row.width, dim.height - dim.row.bottom)]

        Rectangle {
            required property rect modelData

            color: Theme.alpha("black", 0.4)
            height: modelData.height
            width: modelData.width
            x: modelData.x
            y: modelData.y
        }
    }

    MouseArea {
        objectName: "selectedRow"
        height: dim.row.height
        width: dim.row.width
        x: dim.row.x
        y: dim.row.y

        onClicked: dim.link.tapSelectedRow()
    }
}
