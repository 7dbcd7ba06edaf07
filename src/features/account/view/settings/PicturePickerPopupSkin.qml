pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pavlet.Account
import Pavlet.Ui

BasePopupSkin {
    id: skin

    required property PicturePickerPopup popup

    readonly property int columns: 4
    readonly property int tileSize: 128

    DialogHeader {
        Layout.fillWidth: true
        text: qsTrId("UserSettingsPickIcon")

        onCloseRequested: skin.popup.close()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.space8

        Button {
            objectName: "folderUpButton"
            enabled: skin.popup.folder.canGoUp
            iconName: "arrow_upward"
            styleName: "icon"

            onClicked: skin.popup.up()
        }

        Icon {
            color: Theme.accent
            name: "folder_open"
        }

        Label {
            Layout.fillWidth: true
            elide: Text.ElideMiddle
            objectName: "folderLabel"
            styleName: "strong"
            text: skin.popup.folder.folderName
        }
    }

    Item {
        Layout.preferredHeight: 3 * grid.cellHeight + skin.tileSize / 2
        Layout.preferredWidth: skin.columns * grid.cellWidth

        GridView {
            id: grid

            readonly property ScrollerMotion motion: ScrollerMotion {
                flickable: grid
            }
            readonly property Item decoration: ScrollerSkin {
                flickable: grid
            }

            objectName: "pictureGrid"
            anchors.fill: parent
            boundsBehavior: motion.bounces ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
            cellHeight: skin.tileSize + Theme.space8
            cellWidth: skin.tileSize + Theme.space8
            clip: true
            interactive: motion.draggable
            model: skin.popup.folder

            delegate: T.AbstractButton {
                id: tile

                required property int index
                required property string name
                required property url url
                required property bool isFolder

                focusPolicy: Qt.NoFocus
                height: skin.tileSize
                objectName: isFolder ? "folderTile" : "pictureTile"
                text: name
                width: skin.tileSize

                background: Frame {
                    border.color: tile.down ? Theme.accent : Theme.rule
                    color: tile.down ? Theme.tint : Theme.page
                    radius: Theme.tileRadius
                }

                onClicked: skin.popup.choose(index)

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.space4
                    visible: tile.isFolder
                    width: parent.width - 2 * Theme.space8

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.accent
                        name: "folder"
                        size: 48
                    }

                    Label {
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                        styleName: "caption"
                        text: tile.name
                        width: parent.width
                        wrapMode: Text.Wrap
                    }
                }

                PictureThumbnail {
                    id: picture

                    objectName: "pictureThumbnail"
                    anchors.fill: parent
                    anchors.margins: 1
                    opacity: tile.down ? 0.7 : 1
                    pixelSize: Math.ceil(Math.min(width, height) * Math.max(Theme.screenScale.width,
                                                                             Theme.screenScale.height))
                    source: tile.isFolder ? "" : tile.url
                    visible: !tile.isFolder
                }

                Icon {
                    anchors.centerIn: parent
                    color: Theme.quietText
                    name: "broken_image"
                    size: 40
                    visible: picture.status === PictureThumbnail.Failed
                }
            }
        }

        Label {
            anchors.centerIn: parent
            objectName: "noPicturesLabel"
            styleName: "quiet"
            text: qsTrId("UserSettingsNoPictures")
            visible: skin.popup.folder.isEmpty
        }
    }
}
