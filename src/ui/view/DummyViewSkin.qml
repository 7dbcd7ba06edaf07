import QtQuick
import Pavlet.Ui

Item {
    required property DummyView view

    Label {
        anchors.centerIn: parent
        color: Theme.quietText
        styleName: "heading"
        text: "Pavlet"
    }
}
