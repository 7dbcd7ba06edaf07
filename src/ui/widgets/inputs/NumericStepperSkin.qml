import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A stepper: its number, and the button that raises it.
Frame {
    id: skin

    required property NumericStepper stepper

    border.color: Theme.rule
    color: Theme.page
    implicitHeight: Theme.touchTarget
    implicitWidth: 104
    opacity: enabled ? 1 : Theme.disabledOpacity
    radius: Theme.controlRadius

    Label {
        objectName: "stepperValue"
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        styleName: "value"
        text: skin.stepper?.text ?? ""
        verticalAlignment: Text.AlignVCenter
        width: increment.x
    }

    T.AbstractButton {
        id: increment

        objectName: "incrementButton"
        anchors.right: parent.right
        height: parent.height
        width: Theme.touchTarget

        background: Frame {
            border.color: Theme.rule
            color: increment.down ? Theme.rule : Theme.sidePanel
            radius: Theme.controlRadius
        }
        contentItem: Icon {
            color: increment.down ? Theme.accent : Theme.strongText
            name: "expand_less"
            opacity: skin.stepper?.canIncrement ? 1 : Theme.disabledOpacity
        }

        onClicked: skin.stepper.increment()
    }
}
