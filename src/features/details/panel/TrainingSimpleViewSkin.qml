import QtQuick
import Pavlet.Ui
import Pavlet.Charts
import Pavlet.Details

/// Only the calendar's buttons take touches; any other goes through to the panel.
Rectangle {
    id: skin

    required property TrainingSimpleView view

    color: Theme.page

    Column {
        spacing: Theme.space24
        visible: skin.view.holdsData
        width: skin.width - 2 * x
        x: Theme.space24
        y: Theme.space32

        TrainingCalendarLightSkin {
            objectName: "simpleCalendar"
            calendar: skin.view.calendar
            width: parent.width
        }

        ColumnChartSkin {
            objectName: "simpleIndexGraph"
            chart: skin.view.indexGraphComponent
            enabled: false
            height: 237
            width: parent.width

            NoSessionsState {
                chart: skin.view.indexGraphComponent
            }
        }

        KeyValueList {
            objectName: "improvements"
            rows: skin.view.improvements
            width: parent.width
        }
    }

    LoadFailedState {
        view: skin.view
        width: skin.width - 2 * x
        x: Theme.space24
        y: Math.round((skin.height - height) / 3)
    }

    // The view's only spinner, which slides along with the panel.
    ActivityIndicator {
        objectName: "simpleSpinner"
        running: skin.view.waits
        x: Math.round((skin.width - width) / 2)
        y: Math.round((skin.height - height) / 2)
    }
}
