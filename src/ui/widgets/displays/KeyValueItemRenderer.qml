import QtQuick
import Pavlet.Ui

/// A striped row of a list of names and values. Both texts wrap.
Rectangle {
    id: row

    property alias key: keyLabel.text
    property string value: "-"
    property int rowIndex: 0
    /// The key's share of the width. It gives way, down to 55 %, to a value that would otherwise wrap.
    property real ratio: 0.65
    property alias valueAlign: valueLabel.horizontalAlignment
    property real horizontalGap: 0

    readonly property int padding: Theme.space8
    readonly property bool givesWay: valueLabel.implicitWidth > width * (1 - ratio) - padding
                                     && keyLabel.implicitWidth < width * ratio - padding
    readonly property real keyWidth: (width - horizontalGap) * (givesWay ? Math.min(ratio, 0.55) : ratio)

    color: hover.hovered ? Theme.mix(Theme.tint, Theme.accent, 0.12) : rowIndex % 2 ? Theme.page : Theme.tint
    implicitHeight: Math.max(keyLabel.height, valueLabel.height) + 2 * padding

    HoverHandler {
        id: hover

        acceptedDevices: PointerDevice.Mouse
    }

    Label {
        id: keyLabel

        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideNone
        styleName: "detailsText"
        width: row.keyWidth - 2 * row.padding
        wrapMode: Text.Wrap
        x: row.padding
    }

    Label {
        id: valueLabel

        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignRight
        styleName: "detailsValue"
        text: row.value || " "
        width: row.width - x - row.padding
        wrapMode: Text.Wrap
        x: row.keyWidth + row.horizontalGap
    }
}
