import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Launch

BasePopupSkin {
    id: skin

    required property TrainingAppLaunchPopup popup

    implicitWidth: 400
    title: qsTrId("ChooseProductHeading")

    buttonContent: Button {
        objectName: "okButton"
        text: qsTrId("Ok")

        onClicked: skin.popup.confirm()
    }

    MobileComboBoxSkin {
        objectName: "productCombo"
        Layout.fillWidth: true
        combo: skin.popup.productCombo
    }

    MobileComboBoxSkin {
        objectName: "languageCombo"
        Layout.fillWidth: true
        combo: skin.popup.languageCombo
    }
}
