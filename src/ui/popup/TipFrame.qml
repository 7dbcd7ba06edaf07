import QtQuick
import Pavlet.Ui

/// The card that every tip is drawn on, with its children in a column `contentWidth` wide.
Rectangle {
    default property alias content: contentGroup.data
    readonly property real contentWidth: contentGroup.width

    color: Theme.strongText
    implicitHeight: contentGroup.implicitHeight + 2 * Theme.space16
    implicitWidth: 340
    radius: Theme.tileRadius

    Column {
        id: contentGroup

        spacing: Theme.space4
        width: parent.width - 2 * x
        x: Theme.space16
        y: Theme.space16
    }
}
