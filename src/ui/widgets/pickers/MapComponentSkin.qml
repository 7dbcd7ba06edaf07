import QtQuick
import Pavlet.Ui

/// The world map with the chosen zone's band, under the zone's name and the buttons that step west and east.
Rectangle {
    id: skin

    required property MapComponent map
    readonly property int band: map?.selectedTimezoneNumber ?? -1

    color: Theme.sidePanel
    implicitHeight: world.y + world.width * world.implicitHeight / world.implicitWidth + Theme.space8
    implicitWidth: 600
    radius: Theme.tileRadius

    Button {
        id: back

        objectName: "mapBackButton"
        iconName: "chevron_left"
        styleName: "icon text"
        x: Theme.space8
        y: Theme.space8

        onClicked: skin.map.stepBack()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: back.verticalCenter
        spacing: Theme.space8

        Label {
            id: offset

            objectName: "mapZoneOffset"
            styleName: "strong accent"
            text: skin.map?.shortName ?? ""
        }

        Label {
            objectName: "mapZoneTitle"
            styleName: "value"
            text: skin.map?.title ?? ""
            width: Math.min(implicitWidth, forward.x - back.x - back.width - offset.width - Theme.space24)
        }
    }

    Button {
        id: forward

        objectName: "mapForwardButton"
        iconName: "chevron_right"
        styleName: "icon text"
        x: skin.width - width - Theme.space8
        y: Theme.space8

        onClicked: skin.map.stepForward()
    }

    Picture {
        id: world

        objectName: "worldMap"
        height: skin.height - y - Theme.space8
        key: "MAP"
        width: skin.width - 2 * x
        x: Theme.space8
        y: back.y + back.height + Theme.space4

        Frame {
            objectName: "mapHighlight"
            border.color: Theme.accent
            color: Theme.alpha(Theme.accent, 0.35)
            height: parent.height
            radius: Theme.controlRadius
            visible: skin.band >= 0
            width: parent.width / (skin.map?.bandCount ?? 1)
            x: skin.band * width
        }

        MouseArea {
            anchors.fill: parent

            onClicked: mouse => skin.map.pickAt(mouse.x / width)
        }
    }
}
