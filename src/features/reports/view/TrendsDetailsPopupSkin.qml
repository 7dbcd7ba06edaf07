pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Reports

/// A training's figures for the period, one row each.
BasePopupSkin {
    id: skin

    required property TrendsDetailsPopup popup

    buttonContent: [
        Button {
            Layout.preferredHeight: Theme.touchTarget
            objectName: "viewDetailsButton"
            text: qsTrId("ViewDetailsTrainingInfo")

            onClicked: skin.popup.viewDetails()
        },
        Button {
            Layout.preferredHeight: Theme.touchTarget
            Layout.preferredWidth: 100
            objectName: "closeButton"
            styleName: "outlined"
            text: qsTrId("Close")

            onClicked: skin.popup.close()
        }
    ]

    Scroller {
        Layout.preferredHeight: Math.min(600, list.height)
        Layout.preferredWidth: list.width
        ground: Theme.dialog
        objectName: "detailsScroller"
        styleName: "shadowContent"

        Column {
            id: list

            objectName: "infoDataGroup"
            width: 560

            Repeater {
                model: skin.popup.rows

                KeyValueItemRenderer {
                    required property int index
                    required property var modelData

                    horizontalGap: 30
                    key: modelData.key
                    objectName: "detailRow" + index
                    ratio: 0.25
                    rowIndex: index
                    value: modelData.value
                    valueAlign: Text.AlignLeft
                    width: list.width
                }
            }
        }
    }

    Label {
        objectName: "noDetailsLabel"
        styleName: "quiet"
        text: qsTrId("NoDataAvailable")
        visible: skin.popup.rows.length === 0
    }
}
