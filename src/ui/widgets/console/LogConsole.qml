import QtQuick
import Pavlet.Ui

/// The open log console, above the hot spot that closes it.
Frame {
    id: logPanel

    required property LoggerComponent view

    objectName: "logConsole"
    anchors.fill: parent
    border.color: Theme.accent
    color: Theme.veil

    Connections {
        function onScrollToEndRequested() {
            log.contentY = Math.max(0, log.contentHeight - log.height);
        }

        target: logPanel.view
    }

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
            text: logPanel.view.text
            textFormat: Text.StyledText
            width: log.width
            wrapMode: Text.Wrap
        }
    }

    Button {
        objectName: "logCloseButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: Theme.touchTarget
        iconName: "close"
        styleName: "icon inverse"
        width: Theme.touchTarget

        onClicked: logPanel.view.hide()
    }
}
