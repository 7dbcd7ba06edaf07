import QtQuick
import Pavlet.Ui

Item {
    id: skin

    required property HelpPage view

    Item {
        height: skin.view.ring.height
        objectName: "helpRing"
        visible: width > 0
        width: skin.view.ring.width
        x: skin.view.ring.x
        y: skin.view.ring.y

        Picture {
            anchors.fill: parent
            key: "FOCUS_CIRCLE"
            tint: Theme.accent
        }

        Picture {
            anchors.fill: parent
            key: "FOCUS_CIRCLE_BLACK"
        }
    }

    Picture {
        id: icon

        anchors.right: textBlock.left
        anchors.rightMargin: 10
        anchors.top: textBlock.top
        key: skin.view.icon
        objectName: "helpIcon"
        visible: skin.view.icon !== ""
    }

    Rectangle {
        anchors.fill: textBlock
        anchors.margins: -Theme.space16
        color: Theme.veilBand
        objectName: "helpTextGround"
        radius: Theme.tileRadius
        visible: skin.view.textBacked
    }

    Column {
        id: textBlock

        objectName: "helpTextBlock"
        spacing: 15
        width: skin.view.textBlock.width
        x: skin.view.textBlock.x
        y: skin.view.textBlock.y

        Label {
            horizontalAlignment: skin.view.textAlign
            objectName: "helpHeader"
            styleName: "helpDataHeader"
            text: skin.view.header
            width: parent.width
            wrapMode: Text.Wrap
        }

        Label {
            horizontalAlignment: skin.view.textAlign
            objectName: "helpText"
            styleName: "helpDataText"
            text: skin.view.helpText
            width: parent.width
            wrapMode: Text.Wrap
        }

        Label {
            horizontalAlignment: skin.view.textAlign
            objectName: "helpAdditionalText"
            styleName: "helpDataText"
            text: skin.view.additionalText
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
        }
    }

    Binding {
        property: "iconSize"
        restoreMode: Binding.RestoreNone
        target: skin.view
        value: icon.visible ? Qt.size(icon.width, icon.height) : Qt.size(0, 0)
    }

    Binding {
        property: "textHeight"
        restoreMode: Binding.RestoreNone
        target: skin.view
        value: textBlock.implicitHeight
    }
}
