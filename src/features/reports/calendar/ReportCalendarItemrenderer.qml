pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Details

/// A day of the range chooser: filled between the two ends, and framed in the accent at its own end.
TrainingCalendarItemRendererLight {
    id: cell

    showsTreatmentDay: false

    Rectangle {
        anchors.fill: parent
        color: cell.entry.autoSelected ? Theme.tint : "transparent"
        z: -1
    }

    Rectangle {
        anchors.fill: parent
        border.color: Theme.accent
        border.width: 2
        color: "transparent"
        visible: cell.entry.selected
        z: 2
    }
}
