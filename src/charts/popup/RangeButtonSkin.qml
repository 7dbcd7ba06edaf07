import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A button of a day stepper.
T.Button {
    id: control

    required property string iconName

    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.touchTarget
    implicitWidth: Theme.touchTarget

    background: Rectangle {
        color: !control.enabled ? Theme.disabledFace : control.down ? Theme.accent : Theme.page
    }
    contentItem: Icon {
        color: !control.enabled ? Theme.quietText : control.down ? Theme.textOnAccent : Theme.accent
        name: control.iconName
        size: 20
    }
}
