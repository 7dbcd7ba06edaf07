pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Details

/// The button that shows the treatment day, and the callout in which another is chosen.
Button {
    id: button

    required property TrainingExtendedThirdView view

    checked: view.isChooserOpen
    iconName: "arrow_drop_down"
    iconPlacement: ButtonStyle.Right
    styleName: "trainingDayButton"
    text: view.treatmentDay || ""

    onClicked: view.isChooserOpen = true

    AppCallout {
        bodySize: Qt.size(310, Math.min(cells.height, 340) + 12)
        horizontalPosition: Callout.Middle
        isOpen: button.view.isChooserOpen
        owner: button
        verticalPosition: Callout.After

        onClosed: button.view.isChooserOpen = false

        Scroller {
            anchors.fill: parent
            anchors.margins: 5
            contentHeight: cells.height

            Grid {
                id: cells

                columns: button.view.chooserColumns
                width: parent.width

                Repeater {
                    model: button.view.calloutProvider

                    TreatmentDayListItemRenderer {
                        required property int modelData

                        day: modelData
                        height: 42
                        selected: day !== 0 && day === button.view.treatmentDay
                        width: cells.width / cells.columns

                        onClicked: button.view.pickDay(day)
                    }
                }
            }
        }
    }
}
