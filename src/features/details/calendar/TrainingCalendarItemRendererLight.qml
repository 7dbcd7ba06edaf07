import QtQuick
import Pavlet.Ui
import Pavlet.Details

/// A calendar's day: its number, and under that the treatment day that was reached on it.
MouseArea {
    id: cell

    required property TrainingCalendarVO entry
    property alias numberColor: number.color
    /// Without room for a treatment day, the number stands in the middle.
    property bool showsTreatmentDay: true

    objectName: "day" + entry.isoDate

    Rectangle {
        anchors.fill: parent
        color: cell.pressed ? Theme.mix(Theme.tint, Theme.accent, 0.25) : Theme.tint
        visible: cell.entry.isTreatmentOrKeyDay
        z: -1
    }

    Frame {
        anchors.bottom: parent.bottom
        color: Theme.tint
        height: 1
        width: parent.width
        z: -1
    }

    Label {
        id: number

        anchors.centerIn: parent
        anchors.verticalCenterOffset: cell.showsTreatmentDay ? -6 : 0
        styleName: cell.entry.numberStyle
        text: cell.entry.dayOfMonth
        z: 1
    }

    Label {
        objectName: "treatmentDay"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: number.bottom
        anchors.topMargin: -3
        font.weight: cell.entry.oneFullBlock ? Font.Normal : Font.Bold
        styleName: "calendarDatesTextField"
        text: cell.entry.treatmentDayText
        visible: cell.showsTreatmentDay
    }
}
