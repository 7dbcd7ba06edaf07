import QtQuick
import Pavlet.Ui

/// One goal of the trainee, and whether it was met.
Item {
    id: row

    required property var modelData
    property real titleWidth: 655

    implicitHeight: Math.max(title.implicitHeight, value.implicitHeight) + Theme.space16
    width: parent?.width ?? 0

    Label {
        id: title

        objectName: "goalTitle"
        text: row.modelData.title
        width: row.titleWidth - Theme.space16
        wrapMode: Text.Wrap
        y: Theme.space8
    }

    Label {
        id: value

        objectName: "goalValue"
        styleName: "strong"
        text: row.modelData.value
        width: row.width - x
        wrapMode: Text.Wrap
        x: row.titleWidth + 10
        y: Theme.space8
    }

    Frame {
        anchors.bottom: parent.bottom
        color: Theme.rule
        height: 1
        width: parent.width
    }
}
