pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Account
import Pavlet.Ui

Item {
    id: skin

    required property SelectionProductStep view

    ContentColumn {
        visible: skin.view.tileCount > 0

        Label {
            objectName: "productPrompt"
            Layout.alignment: Qt.AlignHCenter
            styleName: "title"
            text: qsTrId("NewIDProductPrompt")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: parent.width
            spacing: Theme.space32

            Repeater {
                // The tiles themselves, so that no delegate outlives its tile when the products change.
                model: skin.view.tiles

                ProductSelectionButtonItemRenderer {
                    required property int index
                    required property productTile modelData

                    objectName: "productTile" + index
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    Layout.minimumHeight: 284
                    tile: modelData

                    onClicked: skin.view.choose(index)
                }
            }
        }

        Label {
            objectName: "quotaLabel"
            Layout.alignment: Qt.AlignHCenter
            text: skin.view.quota
        }
    }

    EmptyState {
        objectName: "noProductsState"
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "inventory_2"
        text: qsTrId("NewIDNoProducts")
        visible: skin.view.tileCount === 0
        width: 829
        y: Math.round((parent.height - height) / 3)
    }
}
