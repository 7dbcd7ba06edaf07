import QtQuick
import Pavlet.Ui

/// A message in place of the sign-in form. A long one crowds out the icon, and then scrolls.
Item {
    id: group

    property alias iconName: icon.name
    property alias header: headerLabel.text
    property alias body: bodyLabel.text
    property int maximumBodyHeight

    readonly property real headerRoom: header === "" ? 0 : headerLabel.height + column.spacing

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space16
        width: parent.width

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.tint
            height: 72
            radius: height / 2
            visible: height + column.spacing + group.headerRoom + bodyLabel.height <= group.height
            width: height

            Icon {
                id: icon

                anchors.centerIn: parent
                color: Theme.accent
                size: 36
            }
        }

        Label {
            id: headerLabel

            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            objectName: "noticeHeader"
            styleName: "loginBlockingNotificationHeaderLabel"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
        }

        Scroller {
            height: Math.min(bodyLabel.height, group.maximumBodyHeight, group.height - group.headerRoom)
            width: parent.width

            Label {
                id: bodyLabel

                horizontalAlignment: Text.AlignHCenter
                objectName: "noticeBody"
                styleName: "loginBlockingNotificationDescriptionLabel"
                width: column.width
                wrapMode: Text.Wrap
            }
        }
    }
}
