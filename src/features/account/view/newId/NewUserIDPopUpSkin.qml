import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

ItemDetailsSkin {
    id: skin

    required property NewUserIDPopUp popup

    implicitWidth: 520

    buttonContent: [
        Button {
            objectName: "copyButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "content_copy"
            styleName: "outlined"
            text: qsTrId("NewIDCopy")

            onClicked: skin.popup.copy()
        },
        Button {
            objectName: "pdfButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "mail_outline"
            text: qsTrId("NewIDSendPdf")

            onClicked: skin.popup.sendPdf()
        }
    ]

    DialogHeader {
        text: qsTrId("NewIDCreatedTitle")

        onCloseRequested: skin.popup.close()
    }

    Label {
        Layout.fillWidth: true
        text: qsTrId("NewIDCreatedText")
        wrapMode: Text.Wrap
    }

    Frame {
        Layout.fillWidth: true
        Layout.preferredHeight: picture.height + 2 * Theme.space24
        border.color: Theme.rule
        color: Theme.page
        radius: Theme.tileRadius

        Picture {
            id: picture

            height: 88
            key: "newIDButton"
            width: height
            x: Theme.space24
            y: Theme.space24
        }

        Column {
            anchors.left: picture.right
            anchors.leftMargin: Theme.space24
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space8

            DataLabel {
                objectName: "newUserName"
                description: qsTrId("newIdUsername")
                value: skin.popup.username
            }

            DataLabel {
                objectName: "newPassword"
                description: qsTrId("newIdPassword")
                value: skin.popup.password
            }

            DataLabel {
                objectName: "newEndDate"
                description: qsTrId("EstimatedEndDate")
                value: skin.popup.estimatedEndDate
                visible: value !== ""
            }
        }
    }
}
