import QtQuick
import Pavlet.Ui
import Pavlet.Charts

Frame {
    id: skin

    required property RangeNumericStepper stepper

    border.color: Theme.accent
    color: Theme.page
    implicitHeight: row.height + 2
    implicitWidth: row.width + 2

    Row {
        id: row

        x: 1
        y: 1

        RangeButtonSkin {
            enabled: skin.stepper.decrementEnabled
            iconName: "remove"
            objectName: "decrementButton"

            onClicked: skin.stepper.decrement()
        }

        Label {
            height: Theme.touchTarget
            horizontalAlignment: Text.AlignHCenter
            objectName: "textDisplay"
            styleName: "strong"
            text: skin.stepper.value
            verticalAlignment: Text.AlignVCenter
            width: Theme.touchTarget
        }

        RangeButtonSkin {
            enabled: skin.stepper.incrementEnabled
            iconName: "add"
            objectName: "incrementButton"

            onClicked: skin.stepper.increment()
        }
    }
}
