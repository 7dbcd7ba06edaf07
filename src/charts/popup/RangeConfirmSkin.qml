import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The round button that confirms a range of days.
T.Button {
    id: control

    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget

    background: Frame {
        border.color: Theme.accent
        color: control.down ? Theme.page : Theme.accent
        radius: width / 2
    }
    contentItem: Icon {
        color: control.down ? Theme.accent : Theme.textOnAccent
        name: "check"
    }
}
