import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Launch

BasePopupSkin {
    id: skin

    required property ShowProgressPopup popup

    implicitWidth: 480

    buttonContent: Button {
        objectName: "cancelDownloadButton"
        styleName: "cancelButton"
        text: qsTrId("Cancel")

        onClicked: skin.popup.requestCancel()
    }

    Label {
        objectName: "messageLabel"
        Layout.fillWidth: true
        styleName: "title"
        text: skin.popup.message
        wrapMode: Text.Wrap
    }

    ProgressBar {
        objectName: "downloadProgress"
        Layout.fillWidth: true
        value: skin.popup.percent
    }
}
