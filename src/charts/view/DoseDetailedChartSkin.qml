import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// Shows a `DoseDetailedChart`. Its two x titles name the rows of labels to their left.
SessionChartSkin {
    id: skin

    horizontalTitle.horizontalAlignment: Text.AlignLeft
    horizontalTitle.width: 48
    horizontalTitle.x: width - horizontalTitle.width
    horizontalTitle.y: chart.canvas.bottom + 3
    title.wrapMode: Text.NoWrap
    title.x: 70
    title.y: Math.round(5 - title.height / 2)

    ExercisePicture {
        key: skin.chart.iconSource
        ringColor: skin.chart.color
        y: -20
    }

    Label {
        objectName: "secondHorizontalTitle"
        styleName: "axis"
        text: qsTrId("timeHeading").toUpperCase()
        width: skin.horizontalTitle.width
        x: skin.horizontalTitle.x
        y: skin.horizontalTitle.y + 20
    }
}
