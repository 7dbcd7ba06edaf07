import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// One choice of a dialog: a round picture, or else an icon, beside a name and an optional second line.
T.AbstractButton {
    id: tile

    property alias picture: disc.key
    property alias iconName: glyph.name
    property string detail

    focusPolicy: Qt.NoFocus
    implicitHeight: 72
    leftPadding: 2 * Theme.space16 + disc.width
    rightPadding: Theme.space16

    background: Frame {
        border.color: tile.down ? Theme.accent : Theme.rule
        color: tile.down ? Theme.tint : Theme.page
        radius: Theme.tileRadius
    }
    contentItem: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            Label {
                styleName: "strong"
                text: tile.text
                width: parent.width
            }

            Label {
                styleName: "caption"
                text: tile.detail
                visible: text !== ""
                width: parent.width
            }
        }
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.tint
        height: 46
        radius: height / 2
        width: height
        x: Theme.space16

        Icon {
            id: glyph

            anchors.centerIn: parent
            color: Theme.accent
        }

        Picture {
            id: disc

            anchors.fill: parent
            crop: true
            radius: parent.radius
            visible: key !== ""
        }
    }
}
