import QtQuick
import Pavlet.Ui

/// A screen's heading over a rule, whose width is that of the screen's content.
Item {
    property alias text: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    height: 60
    width: 829

    Label {
        id: label

        objectName: "screenHeading"
        anchors.horizontalCenter: parent.horizontalCenter
        font.capitalization: Font.AllUppercase
        height: 34
        styleName: "headerLabel"
        y: Theme.space16
    }

    Rectangle {
        anchors.bottom: parent.bottom
        color: Theme.rule
        height: 2
        width: parent.width
    }
}
