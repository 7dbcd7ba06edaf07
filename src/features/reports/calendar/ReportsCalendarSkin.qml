pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Details
import Pavlet.Reports

/// A month of the range chooser: a header with its caption and its month and year, and days that take taps.
Item {
    id: skin

    required property ReportsCalendar calendar

    implicitHeight: 265
    implicitWidth: 268

    TrainingCalendarLightSkin {
        anchors.fill: parent
        calendar: skin.calendar
        calloutEnabled: true
        headerVisible: false

        cell: ReportCalendarItemrenderer {
            id: day

            height: skin.width > 0 ? 200 / Math.max(1, skin.calendar.rowCount) : 0
            width: skin.width / 7

            onClicked: skin.calendar.onCalendarClick(day.entry)
        }
    }

    Rectangle {
        color: Theme.tint
        height: 30
        width: parent.width

        Label {
            id: headerLabel

            objectName: "calendarHeaderText"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "reportCalendarText strong"
            text: skin.calendar.headerText
            x: 5
        }

        MobileDateChooserSkin {
            objectName: "monthChooser"
            anchors.left: headerLabel.right
            anchors.leftMargin: Theme.space8
            anchors.right: parent.right
            borderVisible: false
            chooser: skin.calendar.monthChooser
            height: 30
        }
    }
}
