import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The swatch of a colour scheme, ticked while that scheme is in force.
T.AbstractButton {
    id: swatch

    required property color primaryColor

    checked: Qt.colorEqual(primaryColor, Theme.accent)
    focusPolicy: Qt.NoFocus
    implicitHeight: 51
    implicitWidth: 51

    background: Rectangle {
        color: swatch.down ? Qt.darker(swatch.primaryColor, 1.2) : swatch.primaryColor
        radius: height / 2
    }
    contentItem: Icon {
        color: Theme.textOnAccent
        name: swatch.checked ? "check" : ""
        size: 28
    }
}
