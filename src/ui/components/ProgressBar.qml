import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A bar with its percentage beside it. `value` runs from 0 to 100.
T.ProgressBar {
    id: control

    from: 0
    implicitHeight: 24
    implicitWidth: 320
    rightPadding: 52
    to: 100
    verticalPadding: (height - 12) / 2

    contentItem: Frame {
        border.color: Theme.rule
        color: Theme.page
        radius: height / 2

        Rectangle {
            objectName: "progressGroup"
            color: Theme.accent
            height: parent.height
            radius: height / 2
            width: parent.width * control.position
        }
    }

    Label {
        objectName: "percentDisplay"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        styleName: "strong"
        text: Math.round(control.position * 100) + "%"
    }
}
