import QtQuick
import Pavlet.Ui
import Pavlet.Resources

/// A resource's tile: the picture of its kind, its title and what it is about, coloured by its status.
Item {
    id: tile

    required property BaseResourceVO resource

    signal itemClick(BaseResourceVO resource)

    enabled: renderer.touchable
    height: 212
    objectName: renderer.tileName
    width: 184

    MouseArea {
        anchors.fill: parent

        onCanceled: renderer.release()
        onClicked: renderer.click()
        onPressed: renderer.press()
        onReleased: renderer.release()
    }

    BaseWendrelItemRenderer {
        id: renderer

        data: tile.resource

        onItemClick: resource => tile.itemClick(resource)
    }

    Rectangle {
        anchors.fill: parent
        border.color: renderer.state === "down" ? renderer.tint : Theme.rule
        border.width: 2
        color: Theme.page
        radius: Theme.tileRadius
    }

    Picture {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        height: 72
        key: renderer.iconKey
        tint: renderer.tint
        width: 72
        y: Theme.space16
    }

    Label {
        id: title

        anchors.top: icon.bottom
        anchors.topMargin: Theme.space8
        color: renderer.tint
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        styleName: "title"
        text: tile.resource?.iconHeader ?? ""
        width: parent.width - 2 * Theme.space16
        wrapMode: Text.Wrap
        x: Theme.space16
    }

    Label {
        anchors.top: title.bottom
        anchors.topMargin: Theme.space4
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 3
        opacity: renderer.descriptionOpacity
        styleName: "caption quiet"
        text: tile.resource?.iconBody ?? ""
        width: title.width
        wrapMode: Text.Wrap
        x: title.x
    }
}
