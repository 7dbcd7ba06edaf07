import QtQuick
import QtQuick.Layouts
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property ConfirmPopup popup
    readonly property real buttonWidth: Math.max(120, yesButton.implicitWidth, noButton.implicitWidth)

    buttonContent: [
        Button {
            id: yesButton

            Layout.preferredWidth: skin.buttonWidth
            objectName: "yesButton"
            text: qsTrId(skin.popup.yesLabel)

            onClicked: skin.popup.accept()
        },
        Button {
            id: noButton

            Layout.preferredWidth: skin.buttonWidth
            objectName: "noButton"
            styleName: "cancelButton"
            text: qsTrId(skin.popup.noLabel)

            onClicked: skin.popup.cancel()
        }
    ]

    Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 360
        Layout.topMargin: Theme.space8
        color: Theme.strongText
        horizontalAlignment: Text.AlignHCenter
        objectName: "messageLabel"
        text: skin.popup.message
        wrapMode: Text.Wrap
    }
}
