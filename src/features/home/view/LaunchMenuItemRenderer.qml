import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// One tile of the launch menu: a picture above its label.
T.AbstractButton {
    id: tile

    property string picture

    Picture {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        key: tile.picture
        opacity: tile.enabled ? 1 : 0.3
        scale: tile.down ? 0.94 : 1
        tint: tile.down ? Theme.accent : "transparent"
        y: Theme.space8
    }

    Label {
        anchors.top: icon.bottom
        anchors.topMargin: Theme.space8
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        styleName: !tile.enabled ? "strong quiet" : tile.down ? "strong accent" : "strong"
        text: tile.text
        width: parent.width
        wrapMode: Text.Wrap
    }
}
