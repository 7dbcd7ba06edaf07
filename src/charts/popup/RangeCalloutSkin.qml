import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// A speech bubble whose arrow points down from the middle of its lower edge.
Item {
    id: skin

    required property RangeCallout picker

    implicitHeight: body.height + 12
    implicitWidth: body.width

    InputBlocker {
        anchors.fill: parent
    }

    // A diamond under the body gives the arrow's outline, and a smaller one over it opens the body's edge.
    component Diamond: Rectangle {
        antialiasing: true
        height: width
        rotation: 45
        x: (parent.width - width) / 2
        y: parent.height - 13 - height / 2
    }

    Diamond {
        color: Theme.accent
        width: 16
    }

    Rectangle {
        id: body

        border.color: Theme.accent
        border.width: 2
        color: Theme.tint
        height: column.height + 2 * column.y
        width: column.width + 2 * column.x

        Column {
            id: column

            spacing: Theme.space8
            x: Theme.space16
            y: Theme.space16

            Label {
                styleName: "caption value"
                text: qsTrId("trainingSessionAxis")
            }

            Row {
                spacing: Theme.space8

                RangeNumericStepperSkin {
                    objectName: "minDisplay"
                    stepper: skin.picker.minDisplay
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    height: 2
                    width: Theme.space8
                }

                RangeNumericStepperSkin {
                    objectName: "maxDisplay"
                    stepper: skin.picker.maxDisplay
                }

                Item {
                    height: 1
                    width: 1
                }

                RangeConfirmSkin {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "confirmButton"

                    onClicked: skin.picker.commitValue()
                }
            }
        }
    }

    Diamond {
        color: Theme.tint
        width: 12
    }
}
