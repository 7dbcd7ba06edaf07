pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// One dot for each page. Dot i is named after the row: "paginationDots.0".
Row {
    id: dots

    property int count: 0
    property int selectedIndex: 0
    /// For a dark ground.
    property bool inverse: false
    readonly property color selectedColor: inverse ? Theme.accentOnVeil : Theme.accent
    /// On white, the tint alone is too faint for so small a mark.
    readonly property color defaultColor: inverse ? Theme.tint : Theme.mix(Theme.tint, Theme.accent, 0.22)

    /// The user tapped a dot other than the selected one.
    signal activated(int index)

    height: Theme.touchTarget

    Repeater {
        model: dots.count

        T.AbstractButton {
            id: dot

            required property int index

            objectName: dots.objectName + "." + index
            checked: index === dots.selectedIndex
            focusPolicy: Qt.NoFocus
            height: dots.height
            width: Theme.touchTarget

            onClicked: if (!checked) dots.activated(index)

            Rectangle {
                objectName: "backgroundEllipse"
                anchors.centerIn: parent
                color: dot.checked || dot.down ? dots.selectedColor : dots.defaultColor
                height: width
                opacity: enabled ? 1 : Theme.disabledOpacity
                radius: width / 2
                width: dot.checked ? 14 : 10
            }
        }
    }
}
