import QtQuick
import Pavlet.Ui

/// The hidden log console. Its hot spot is its bottom right corner; until it opens, touches there reach the app too.
Item {
    id: skin

    required property LoggerComponent view

    Connections {
        function onScrollToEndRequested() {
            log.contentY = Math.max(0, log.contentHeight - log.height);
        }

        target: skin.view
    }

    Rectangle {
        objectName: "logConsole"
        anchors.fill: parent
        border.color: Theme.accent
        color: Theme.veil
        visible: skin.view.isLogVisible

        MouseArea {
            anchors.fill: parent
        }

        Label {
            height: log.y
            styleName: "strong caption accent"
            text: "Pavlet log"
            verticalAlignment: Text.AlignVCenter
            x: Theme.space8
        }

        Flickable {
            id: log

            boundsBehavior: Flickable.StopAtBounds
            clip: true
            contentHeight: lines.height
            height: 175
            width: parent.width - 2 * x
            x: Theme.space8
            y: parent.height - height - 1

            Label {
                id: lines

                objectName: "logText"
                styleName: "axis inverse"
                text: skin.view.text
                textFormat: Text.StyledText
                width: log.width
                wrapMode: Text.Wrap
            }
        }

        Button {
            objectName: "logCloseButton"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            height: hotSpot.height
            iconName: "close"
            styleName: "icon inverse"
            width: hotSpot.width

            onClicked: skin.view.hide()
        }
    }

    Item {
        id: hotSpot

        objectName: "logHotSpot"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: Theme.touchTarget
        width: Theme.touchTarget

        PointHandler {
            readonly property bool isInside: active && hotSpot.contains(point.position)

            onActiveChanged: skin.view.setHeld(active)
            onIsInsideChanged: skin.view.setInside(isInside)
        }
    }
}
