import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The single-line input. `placeholderText` is its prompt.
T.TextField {
    id: field

    /// A fill in place of the rule, as a search field has.
    property color backgroundColor: "transparent"
    property bool ruleVisible: backgroundColor.a === 0
    /// What stands at the right end, such as a button.
    property alias trailing: trailingRow.data

    clip: true
    color: Theme.strongText
    font.family: Theme.fontFamily
    font.hintingPreference: Font.PreferNoHinting
    font.letterSpacing: echoMode === TextInput.Password ? 3 : 0
    font.pixelSize: Theme.bodySize
    implicitHeight: backgroundColor.a > 0 ? 34 : Theme.touchTarget
    implicitWidth: 300
    leftPadding: backgroundColor.a > 0 ? Theme.space8 : 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    passwordCharacter: "•"
    rightPadding: rightEnd.width > 0 ? rightEnd.width + Theme.space4 : leftPadding
    selectByMouse: true
    selectedTextColor: Theme.textOnAccent
    selectionColor: Theme.accent
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        color: field.backgroundColor
        radius: Theme.controlRadius

        InputRule {
            anchors.fill: parent
            visible: field.ruleVisible
        }
    }

    Label {
        font.pixelSize: field.font.pixelSize
        height: parent.height
        styleName: "quiet"
        text: field.placeholderText
        verticalAlignment: Text.AlignVCenter
        visible: field.length === 0 && field.preeditText === ""
        width: parent.width - field.leftPadding - field.rightPadding
        x: field.leftPadding
    }

    Row {
        id: rightEnd

        anchors.right: parent.right
        height: parent.height
        spacing: Theme.space4

        Button {
            objectName: "clearTextButton"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "clearSign"
            visible: InputRules.hasClearButtons && field.length > 0 && !field.readOnly

            onClicked: InputRules.clear(field)
        }

        Row {
            id: trailingRow

            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
