import QtQuick
import Pavlet.Ui

/// A button's icon and label. The label gives way when the button is narrow.
Item {
    id: content

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property alias iconName: icon.name
    property alias iconSize: icon.size
    property alias iconColor: icon.color
    property int iconPlacement: ButtonStyle.Left
    property real gap: 0
    property bool wraps: false
    property bool centred: true

    readonly property bool stacked: iconPlacement === ButtonStyle.Top
    readonly property real iconExtent: iconName === "" ? 0 : iconSize
    /// The room that the icon and the gap take from the label.
    readonly property real iconRoom: iconExtent > 0 && text !== "" ? iconExtent + gap : iconExtent
    readonly property real labelHeight: text === "" ? 0 : label.height
    readonly property real rowX: centred ? Math.round((width - iconRoom - label.width) / 2) : 0

    implicitHeight: stacked ? iconRoom + labelHeight : Math.max(iconExtent, labelHeight)
    implicitWidth: stacked ? Math.max(iconExtent, label.implicitWidth) : iconRoom + label.implicitWidth

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: content.stacked ? (size - content.iconRoom - content.labelHeight) / 2 : 0
        height: size
        width: size
        x: {
            if (content.stacked)
                return (content.width - width) / 2;
            return content.iconPlacement === ButtonStyle.Right ? content.rowX + label.width + content.iconRoom - width
                                                               : content.rowX;
        }
    }

    Label {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: content.stacked ? content.iconRoom / 2 : 0
        horizontalAlignment: content.centred ? Text.AlignHCenter : Text.AlignLeft
        width: content.stacked ? content.width : Math.max(0, Math.min(implicitWidth, content.width - content.iconRoom))
        wrapMode: content.wraps ? Text.Wrap : Text.NoWrap
        x: content.stacked ? 0 : content.rowX + (content.iconPlacement === ButtonStyle.Left ? content.iconRoom : 0)
    }
}
