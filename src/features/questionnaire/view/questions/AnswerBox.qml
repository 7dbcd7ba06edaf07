import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

/// A white box to write an answer in.
Frame {
    property alias text: area.text
    property alias placeholderText: area.placeholderText

    function takeFocus() {
        area.takeFocus();
    }

    objectName: "answerBox"
    Layout.fillWidth: true
    border.color: area.isActive ? Theme.accent : Theme.rule
    color: Theme.page
    radius: Theme.controlRadius

    TextArea {
        id: area

        objectName: "textArea"
        anchors.fill: parent
        anchors.leftMargin: Theme.space16
        anchors.margins: Theme.space4
        anchors.rightMargin: Theme.space16
        ruled: false
    }
}
