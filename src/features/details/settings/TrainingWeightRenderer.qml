import QtQuick
import Pavlet.Ui

/// One weight of the weight list: a round box over its percentage, ticked while it is the chosen one.
Item {
    id: item

    property alias text: label.text
    property bool selected: false

    signal clicked

    implicitHeight: box.height + Theme.space8 + label.height
    implicitWidth: 56

    CheckBox {
        id: box

        anchors.horizontalCenter: parent.horizontalCenter
        checkable: false
        checked: item.selected
        round: true

        onClicked: item.clicked()
    }

    Label {
        id: label

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: box.bottom
        anchors.topMargin: Theme.space8
        styleName: item.selected ? "strong" : ""
    }

    TapHandler {
        onTapped: item.clicked()
    }
}
