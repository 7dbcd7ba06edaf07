import QtQuick
import Pavlet.Ui
import Pavlet.Home

/// One notification. A tap shows more or less of it, and a swipe to the right deletes it.
FeedRowGesture {
    id: row

    required property FeedMessagesComponent panel
    required property int index
    required property string date
    required property string heading
    required property string body
    required property string iconName
    required property bool isAnnouncement
    required property bool isInFull
    required property bool isDeleted

    readonly property int padding: 16

    objectName: "feedRow" + index
    canSwipe: !isAnnouncement
    implicitHeight: Math.max(70, texts.height + 2 * padding)

    onSwiped: panel.onRowSwiped(index)
    onTapped: panel.onRowTapped(index)

    Frame {
        color: Theme.rule
        height: 1
        visible: row.index > 0
        width: row.width - 2 * row.padding
        x: row.padding
    }

    Item {
        objectName: "feedMessage"
        opacity: (row.width - 2 * x) / row.width
        visible: !row.isDeleted
        x: row.offset

        Behavior on x {
            enabled: row.slidesBack

            NumberAnimation {
                duration: 300
                easing.type: Easing.OutCubic
            }
        }

        Icon {
            id: icon

            color: row.isAnnouncement ? "#FFC000" : "#767676"
            name: row.iconName
            size: 29
            x: row.padding
            y: 20
        }

        Column {
            id: texts

            spacing: 10
            x: icon.x + icon.size + row.padding
            y: row.padding

            Label {
                objectName: "feedDate"
                color: Theme.text
                styleName: "disabledLabel"
                text: row.date
            }

            Label {
                objectName: "feedHeading"
                maximumLineCount: 2
                styleName: "notificationHeaderLabel"
                text: row.heading
                width: 260
                wrapMode: Text.Wrap
            }

            HTMLLabel {
                objectName: "feedBody"
                html: row.body
                maxDisplayLines: row.isInFull ? 0 : 1
                styleName: "descriptionLabel"
                width: 256

                onLink: text => row.panel.onLinkTapped(text)
            }
        }
    }

    Frame {
        anchors.fill: parent
        anchors.leftMargin: row.padding - 5
        anchors.margins: 1
        anchors.rightMargin: row.padding - 5
        border.color: "#888888"
        color: "#D8D8D8"
        radius: 10
        visible: row.isDeleted

        Label {
            anchors.verticalCenter: parent.verticalCenter
            styleName: "value"
            text: qsTrId("Deleted")
            x: 70 - parent.x
        }

        Frame {
            anchors.verticalCenter: parent.verticalCenter
            color: parent.border.color
            height: row.height - 2 * row.padding
            width: 1
            x: 185 - parent.x
        }

        Button {
            id: undoButton

            objectName: "undoButton"
            anchors.verticalCenter: parent.verticalCenter
            height: Theme.touchTarget
            styleName: "undoButton"
            text: qsTrId("Undo")
            textColor: down ? Theme.deepAccent : Theme.strongText
            width: 112
            x: 195 - parent.x

            onClicked: row.panel.undo()
        }
    }

    Binding {
        property: "undoButton"
        restoreMode: Binding.RestoreNone
        target: row.panel
        value: undoButton
        when: row.isDeleted
    }
}
