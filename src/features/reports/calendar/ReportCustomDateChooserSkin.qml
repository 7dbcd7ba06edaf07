import QtQuick
import Pavlet.Ui
import Pavlet.Reports

/// The first and the last day of a period, side by side, and the button that chooses them.
Item {
    id: skin

    required property ReportCustomDateChooser chooser

    implicitHeight: 350
    implicitWidth: 590

    ReportsCalendarSkin {
        objectName: "fromCalendar"
        calendar: skin.chooser.fromCalendar
        height: 265
        width: 268
        x: 15
        y: 15
    }

    ReportsCalendarSkin {
        objectName: "toCalendar"
        calendar: skin.chooser.toCalendar
        height: 265
        width: 268
        x: 305
        y: 15
    }

    Button {
        objectName: "selectDatesButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 - (height - 40) / 2
        anchors.right: parent.right
        anchors.rightMargin: 15
        height: Theme.touchTarget
        text: qsTrId("Select")

        onClicked: skin.chooser.select()
    }
}
