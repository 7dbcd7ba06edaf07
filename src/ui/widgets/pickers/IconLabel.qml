import QtQuick
import Pavlet.Ui

/// A choice as a combo box shows it, on its button and in its list: a picture, if it has one, and a text.
Item {
    id: choice

    property string icon
    /// Cuts the picture to a disc.
    property bool needIconMask: false
    property alias text: label.text
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment

    implicitHeight: label.implicitHeight
    implicitWidth: label.x + label.implicitWidth

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        crop: choice.needIconMask
        height: 30
        key: choice.icon
        radius: choice.needIconMask ? height / 2 : 0
        visible: key !== ""
        width: height
    }

    Label {
        id: label

        height: parent.height
        verticalAlignment: Text.AlignVCenter
        width: parent.width - x
        x: picture.visible ? picture.width + Theme.space8 : 0
    }
}
