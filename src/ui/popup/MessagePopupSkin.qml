import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property MessagePopup popup
    /// For the variants of this dialog to restyle.
    property alias messageLabel: messageLabel
    property alias okButton: okButton

    implicitHeight: popup.size.height
    implicitWidth: popup.size.width

    buttonContent: Button {
        id: okButton

        Layout.preferredHeight: Theme.touchTarget
        Layout.preferredWidth: 100
        objectName: "okButton"
        text: qsTrId("Ok")

        onClicked: skin.popup.accept()
    }

    Label {
        id: messageLabel

        Layout.fillHeight: true
        Layout.fillWidth: true
        color: Theme.strongText
        horizontalAlignment: Text.AlignHCenter
        objectName: "messageLabel"
        text: skin.popup.message.trim()
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
