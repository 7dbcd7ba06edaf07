pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Login
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property SelectOrganizationPopup popup

    title: popup.message

    ChoiceTiles {
        columns: 1
        model: skin.popup.organizations
        tileWidth: 400

        delegate: ChoiceTile {
            required property var modelData
            required property int index

            detail: modelData.parentName
            iconName: "business"
            objectName: "organizationButton"
            text: modelData.name

            onClicked: skin.popup.choose(index)
        }
    }
}
