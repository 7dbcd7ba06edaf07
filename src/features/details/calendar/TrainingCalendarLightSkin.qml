pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui
import Pavlet.Details

/// A month calendar. Another kind of calendar hides the header row, puts its own there, and gives its own `cell`.
Item {
    id: skin

    required property TrainingCalendarLight calendar
    property bool headerVisible: true
    property bool previousButtonVisible: true
    property bool nextButtonVisible: true
    /// Whether the days take taps.
    property bool calloutEnabled: false
    /// Takes its `TrainingCalendarVO` as `entry`, and `cellSize` as its size.
    property alias cell: cells.delegate
    readonly property size cellSize: Qt.size(width / 7, 200 / Math.max(1, calendar?.rowCount ?? 0))

    implicitHeight: 265
    implicitWidth: 268

    Item {
        height: 20
        visible: skin.headerVisible
        width: parent.width

        Label {
            objectName: "monthLabel"
            anchors.centerIn: parent
            styleName: "newDesignLabel"
            text: skin.calendar?.monthYear ?? ""
        }

        Button {
            objectName: "previousMonthButton"
            height: 20
            styleName: "calendarButtonBack"
            visible: skin.previousButtonVisible
            width: 20
            x: 10

            onClicked: skin.calendar.previousMonthHandler()
        }

        Button {
            objectName: "nextMonthButton"
            height: 20
            styleName: "calendarButtonGo"
            visible: skin.nextButtonVisible
            width: 20
            x: parent.width - 10 - width

            onClicked: skin.calendar.nextMonthHandler()
        }
    }

    TrainingCalendarHeader {
        names: skin.calendar?.daysNames ?? []
        width: parent.width
        y: 32
    }

    Rectangle {
        color: Theme.tint
        height: 2
        width: parent.width
        y: 52
    }

    Grid {
        columns: 7
        y: 54

        Repeater {
            id: cells

            model: skin.calendar?.datesProvider ?? null

            delegate: TrainingCalendarItemRendererLight {
                id: day

                enabled: skin.calloutEnabled
                height: skin.cellSize.height
                width: skin.cellSize.width

                onClicked: skin.calendar.onCalendarClick(entry)
                onPressed: callout.owner = day
            }
        }
    }

    AppCallout {
        id: callout

        readonly property int rowHeight: 44

        bodySize: Qt.size(Theme.touchTarget + 2, Math.min(days.count, 5) * rowHeight + 2)
        isOpen: skin.calendar?.isCalloutOpen ?? false

        onClosed: skin.calendar?.closeCallout()

        ScrollerList {
            id: days

            anchors.fill: parent
            model: skin.calendar?.calloutDays ?? []
            styleName: "alwaysInvisibleScrollbarsList"

            delegate: Button {
                required property int modelData

                objectName: "calloutDay" + modelData
                height: callout.rowHeight
                leftPadding: 0
                rightPadding: 0
                styleName: "text"
                text: modelData
                width: days.width

                onClicked: skin.calendar.pickFromCallout(modelData)
            }
        }
    }
}
