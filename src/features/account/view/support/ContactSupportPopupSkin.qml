import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property ContactSupportPopup popup

    implicitWidth: 720

    buttonContent: Button {
        objectName: "sendMessageButton"
        Layout.minimumWidth: 160
        enabled: skin.popup.canSend
        text: qsTrId("SupportSend")

        onClicked: skin.popup.send()
    }

    DialogHeader {
        text: qsTrId("SupportHeader")

        onCloseRequested: skin.popup.close()
    }

    Label {
        Layout.fillWidth: true
        text: qsTrId("SupportInfo")
        wrapMode: Text.Wrap
    }

    FormRow {
        Captioned {
            Layout.preferredWidth: 1
            caption: qsTrId("SupportUserId")

            TextField {
                objectName: "userIDInput"
                Layout.fillWidth: true
                text: skin.popup.userId

                onAccepted: skin.popup.moveFocusTo("supportEmailInput")
                onTextEdited: skin.popup.userId = text
            }
        }

        Captioned {
            Layout.preferredWidth: 1
            caption: qsTrId("SupportEmail")

            TextField {
                objectName: "supportEmailInput"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: skin.popup.email

                onAccepted: skin.popup.moveFocusTo("messageText")
                onTextEdited: skin.popup.email = text
            }
        }
    }

    FormRow {
        Choice {
            caption: qsTrId("SupportSystem")
            combo: skin.popup.osComboBox
            comboName: "OSComboBox"
        }

        Choice {
            caption: qsTrId("SupportProduct")
            combo: skin.popup.productComboBox
            comboName: "productComboBox"
        }

        Choice {
            caption: qsTrId("SupportFrequency")
            combo: skin.popup.frequencyComboBox
            comboName: "frequencyComboBox"
        }
    }

    Captioned {
        Layout.topMargin: Theme.space8
        caption: qsTrId("SupportMessage")

        TextArea {
            objectName: "messageText"
            Layout.fillWidth: true
            Layout.preferredHeight: 140
            placeholderText: qsTrId("SupportMessagePrompt")

            onTextChanged: skin.popup.messageText = text
        }
    }

    component FormRow: RowLayout {
        Layout.topMargin: Theme.space8
        spacing: Theme.space24
    }

    component Choice: Captioned {
        id: choice

        required property MobileComboBox combo
        property alias comboName: box.objectName

        Layout.preferredWidth: 1

        MobileComboBoxSkin {
            id: box

            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget
            combo: choice.combo
        }
    }
}
