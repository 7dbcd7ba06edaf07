pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavlet.Login
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property LanguageSelectionPopup popup

    title: qsTrId("ChooseLanguage")

    buttonContent: Button {
        Layout.preferredWidth: 120
        objectName: "closeButton"
        styleName: "cancelButton"
        text: qsTrId("Cancel")

        onClicked: skin.popup.close()
    }

    ChoiceTiles {
        columns: count > 8 ? 3 : 2
        model: skin.popup.languages
        tileWidth: 232

        delegate: ChoiceTile {
            required property var modelData
            required property int index

            iconName: "language"
            objectName: "languageButton"
            picture: modelData.flag
            text: modelData.name

            onClicked: skin.popup.choose(index)
        }
    }
}
