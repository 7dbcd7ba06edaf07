import QtQuick
import Pavlet.Ui

/// One recipient, with the button that removes it.
Rectangle {
    id: chip

    property alias text: label.text

    signal removeEmailItem

    color: Theme.tint
    implicitHeight: 32
    implicitWidth: label.x + Math.ceil(label.implicitWidth) + height
    radius: height / 2

    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        styleName: "value"
        x: Theme.space16
    }

    Button {
        objectName: "removeEmailButton"
        anchors.right: parent.right
        height: chip.height
        iconName: "close"
        iconSize: 16
        styleName: "icon"
        width: height

        onClicked: chip.removeEmailItem()
    }
}
