pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Launch

BasePopupSkin {
    id: skin

    required property ProductSelectionPopup popup

    title: qsTrId("ChooseProductHeading")

    buttonContent: Button {
        objectName: "cancelButton"
        styleName: "cancelButton"
        text: qsTrId("Cancel")

        onClicked: skin.popup.close()
    }

    RowLayout {
        spacing: Theme.space16

        Repeater {
            model: skin.popup.tiles

            ProductSelectionButtonItemRenderer {
                required property int index
                required property var modelData

                objectName: "productTile" + index
                Layout.fillHeight: true
                tile: modelData

                onClicked: skin.popup.choose(index)
            }
        }
    }
}
