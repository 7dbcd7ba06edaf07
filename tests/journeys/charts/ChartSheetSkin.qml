import QtQuick
import Pavlet.Ui
import Pavlet.Charts

Rectangle {
    id: skin

    required property var view

    color: Theme.page

    Grid {
        columnSpacing: 22
        columns: 3
        rowSpacing: 48
        visible: skin.view.page === "days"
        x: 44
        y: 80

        ColumnChartSkin {
            chart: skin.view.charts.index
            height: 237
            objectName: "indexChart"
            width: 259
        }

        ColumnChartSkin {
            chart: skin.view.charts.time
            height: 237
            objectName: "timeChart"
            width: 259
        }

        ColumnChartSkin {
            chart: skin.view.charts.blank
            height: 237
            width: 259
        }

        LineChartSkin {
            chart: skin.view.charts.scores
            height: 262
            objectName: "scoreChart"
            width: 270
        }

        LineChartSkin {
            chart: skin.view.charts.none
            height: 262
            width: 270
        }
    }

    GameGraphTilesSkin {
        list: skin.view.charts.tiles
        x: 44
        y: 24
    }

    Item {
        visible: skin.view.page === "session"
        x: 44
        y: 60

        SessionChartSkin {
            chart: skin.view.charts.day
            height: 212
            objectName: "dayChart"
            width: 829
            y: 10
        }

        GameGraphsListComponentSkin {
            list: skin.view.charts.list
            y: 240
        }

        DoseDetailedOverlaySkin {
            overlay: skin.view.charts.overlay
            y: 240
        }
    }
}
