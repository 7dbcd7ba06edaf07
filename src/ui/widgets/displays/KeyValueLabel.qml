import QtQuick
import Pavlet.Ui

/// One line with a name at its left and a value at its right.
Item {
    id: line

    property alias key: keyLabel.text
    property alias value: valueLabel.text
    readonly property int verticalPadding: 10

    implicitHeight: Math.max(keyLabel.height, valueLabel.height) + 2 * verticalPadding
    implicitWidth: keyLabel.implicitWidth + valueLabel.implicitWidth

    Label {
        id: keyLabel

        styleName: "detailedLabelText"
        width: line.width * 0.55
        wrapMode: Text.Wrap
        y: line.verticalPadding
    }

    Label {
        id: valueLabel

        anchors.right: parent.right
        horizontalAlignment: Text.AlignRight
        styleName: "detailedLabelValue"
        width: line.width * 0.45
        wrapMode: Text.Wrap
        y: line.verticalPadding
    }
}
