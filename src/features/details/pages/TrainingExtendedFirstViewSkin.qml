import QtQuick
import Pavlet.Ui
import Pavlet.Charts
import Pavlet.Details

ExtendedPageFrame {
    id: skin

    required property TrainingExtendedFirstView view

    objectName: "statisticsPage"
    contentHeight: zrtGraphs.y + zrtGraphs.height + endMargin
    endMargin: Theme.space16
    page: view
    title: qsTrId("Statistics").toUpperCase()

    TrainingCalendarLightSkin {
        objectName: "calendar"
        calendar: skin.view.calendar
        calloutEnabled: true
        nextButtonVisible: false
        y: 36
    }

    TrainingCalendarLightSkin {
        objectName: "nextMonthCalendar"
        calendar: skin.view.nextMonthCalendar
        calloutEnabled: true
        previousButtonVisible: false
        x: 296
        y: 36
    }

    KeyValueList {
        id: figures

        objectName: "infoDatagroup"
        rows: skin.view.figures
        width: parent.width - x
        x: 584
        y: 12
    }

    ColumnChartSkin {
        objectName: "indexGraphComponent"
        chart: skin.view.charts.indexGraph
        height: 237
        width: 259
        y: 340

        NoSessionsState {
            chart: skin.view.charts.indexGraph
        }
    }

    ColumnChartSkin {
        objectName: "timeGraph"
        chart: skin.view.charts.timeGraph
        height: 237
        width: 259
        x: 296
        y: 340

        NoSessionsState {
            chart: skin.view.charts.timeGraph
        }
    }

    Item {
        id: zrtGraphs

        height: 262
        width: parent.width
        y: Math.max(figures.y + figures.height + 30, 705)

        // As wide as lets the last end at the page's margin, with the last label of its axis.
        LineChartSkin {
            objectName: "memoryZRTGraph"
            chart: skin.view.charts.memoryZRTGraph
            height: parent.height
            visible: skin.view.charts.hasZRTData
            width: 263
        }

        LineChartSkin {
            objectName: "instructionsZRTGraph"
            chart: skin.view.charts.instructionsZRTGraph
            height: parent.height
            visible: skin.view.charts.hasZRTData
            width: 263
            x: 281
        }

        LineChartSkin {
            objectName: "mathZRTGraph"
            chart: skin.view.charts.mathZRTGraph
            height: parent.height
            visible: skin.view.charts.showZRTAddUpGraph
            width: 263
            x: 566
        }

        EmptyState {
            objectName: "noZRTLabel"
            icon: "timeline"
            small: true
            text: qsTrId("NoZRTLabel")
            visible: !skin.view.charts.hasZRTData
            width: parent.width
            y: 33
        }
    }
}
