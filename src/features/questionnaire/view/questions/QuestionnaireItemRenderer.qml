import QtQuick
import QtQuick.Layouts
import Pavlet.Questionnaire
import Pavlet.Ui

/// One row of a `ChoiceList`: an option of a quiz, a value of a scale or a goal. All of it takes a tap.
CheckBox {
    id: row

    required property ChoiceList choices
    required property int index
    required property string label
    required property bool selected
    required property bool usable
    required property bool oldSelection

    objectName: "checkbox"
    Layout.fillWidth: true
    boxX: Theme.space16
    checkable: false
    checked: selected
    enabled: usable
    implicitHeight: Math.max(44, implicitContentHeight + Theme.space16)
    leftPadding: 52
    rightPadding: 52
    text: label

    background: Frame {
        border.color: row.checked || row.down ? Theme.accent : Theme.rule
        color: row.checked ? Theme.mix(Theme.page, Theme.accent, 0.08) : Theme.page
        radius: Theme.controlRadius
    }

    onClicked: choices.toggle(index)

    Button {
        objectName: "oldValueIcon"
        anchors.right: parent.right
        anchors.rightMargin: Theme.space8
        anchors.verticalCenter: parent.verticalCenter
        iconName: "history"
        styleName: "icon"
        visible: row.oldSelection

        onClicked: row.choices.oldValueTapped(row.index)
    }
}
