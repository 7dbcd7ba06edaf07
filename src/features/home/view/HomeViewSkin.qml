pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Home

Item {
    id: skin

    required property HomeView view
    readonly property int headerHeight: 108
    readonly property int tileSize: 160

    Item {
        id: column

        height: parent.height
        width: 3 * skin.tileSize + 2 * menu.columnSpacing
        x: Math.max(0, Math.round((feed.x - width) / 2))

        MouseArea {
            id: userHeader

            objectName: "userHeader"
            height: skin.headerHeight
            width: logoutButton.x - 20

            onClicked: skin.view.onUserHeaderClick()

            UserIcon {
                id: icon

                objectName: "homeUserIcon"
                anchors.verticalCenter: parent.verticalCenter
                height: 80
                image: skin.view.userImage
                width: 80
            }

            Label {
                id: name

                objectName: "userName"
                styleName: "titleLabel"
                text: skin.view.name
                width: userHeader.width - x
                x: icon.width + 20
                y: 28
            }

            Label {
                objectName: "userOrganisation"
                styleName: "companyLabel"
                text: skin.view.organisation
                width: name.width
                x: name.x
                y: 62
            }
        }

        Button {
            id: logoutButton

            objectName: "logoutButton"
            anchors.right: parent.right
            anchors.verticalCenter: userHeader.verticalCenter
            styleName: "smallButton outlined"
            text: qsTrId("Logout")

            onClicked: skin.view.logout()
        }

        Rectangle {
            color: Theme.rule
            height: 2
            width: parent.width
            y: skin.headerHeight
        }

        Grid {
            id: menu

            columnSpacing: 5
            columns: 3
            rowSpacing: 48
            y: skin.headerHeight + 30

            Repeater {
                model: skin.view.tiles

                LaunchMenuItemRenderer {
                    required property int index
                    required property var modelData

                    objectName: modelData.styleName + "Tile"
                    enabled: modelData.enabled
                    height: skin.tileSize
                    picture: modelData.styleName
                    text: modelData.text
                    width: skin.tileSize

                    onClicked: skin.view.onLaunchMenuItemClick(index)
                }
            }
        }
    }

    FeedMessagesComponentSkin {
        id: feed

        anchors.right: parent.right
        headerHeight: skin.headerHeight
        height: parent.height
        panel: skin.view.feed
        width: 357
    }
}
