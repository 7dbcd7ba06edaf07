import QtQuick
import QtQuick.Layouts
import Pavlet.Questionnaire
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property CorrectAnswersPopup popup

    implicitWidth: 400

    buttonContent: Button {
        objectName: "okButton"
        Layout.preferredWidth: 120
        text: qsTrId("Ok")

        onClicked: skin.popup.accept()
    }

    Icon {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.space8
        color: Theme.accent
        name: "fact_check"
        size: 56
    }

    Label {
        objectName: "messageLabel"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        styleName: "title"
        text: skin.popup.message
        wrapMode: Text.Wrap
    }
}
