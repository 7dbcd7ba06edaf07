pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// One question of the checkpoints: its summary, and a coloured level for each checkpoint in their order.
Item {
    id: row

    required property var modelData
    property real labelWidth: 195

    implicitHeight: Math.max(label.implicitHeight, 40) + Theme.space8
    width: parent?.width ?? 0

    Label {
        id: label

        anchors.verticalCenter: cells.verticalCenter
        text: row.modelData.label
        width: row.labelWidth
        wrapMode: Text.Wrap
    }

    Row {
        id: cells

        spacing: 10
        x: row.labelWidth + 10

        Repeater {
            model: row.modelData.cells

            Frame {
                required property var modelData

                objectName: "checkpointCell"
                border.color: Theme.rule
                border.width: modelData.color === undefined ? 1 : 0
                color: modelData.color ?? "transparent"
                height: 40
                radius: Theme.controlRadius
                width: 80

                Label {
                    anchors.centerIn: parent
                    color: parent.modelData.color === undefined ? Theme.quietText : Theme.strongText
                    horizontalAlignment: Text.AlignHCenter
                    styleName: "caption"
                    text: parent.modelData.text ?? ""
                    width: parent.width - Theme.space4
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
