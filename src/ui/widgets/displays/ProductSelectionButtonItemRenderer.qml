import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// An edition to choose: its picture, its name and whom it is for.
T.AbstractButton {
    id: control

    required property productTile tile

    focusPolicy: Qt.NoFocus
    implicitHeight: implicitContentHeight + 2 * padding
    implicitWidth: 255
    padding: Theme.space24
    text: tile.company + tile.productName

    background: Frame {
        border.color: control.tile.selected || control.down ? Theme.accent : Theme.rule
        border.width: control.tile.selected ? 3 : 1
        color: control.down ? Theme.tint : Theme.page
        radius: Theme.tileRadius
    }
    contentItem: Column {
        spacing: Theme.space16

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            key: control.tile.picture
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Label {
                styleName: "title"
                text: control.tile.company
            }

            Label {
                font.weight: Font.DemiBold
                styleName: "productName"
                text: control.tile.productName
            }
        }

        Label {
            horizontalAlignment: Text.AlignHCenter
            text: control.tile.description
            width: parent.width
            wrapMode: Text.Wrap
        }
    }
}
