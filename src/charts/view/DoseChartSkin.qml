import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// Shows the chart of a tile, with the exercise's picture and its name above the canvas.
BaseChartSkin {
    id: skin

    readonly property alias picture: picture

    title.font.pixelSize: Theme.captionSize
    title.maximumLineCount: 3
    title.x: 70
    title.y: Math.round(picture.y + (picture.height - title.height) / 2)

    ExercisePicture {
        id: picture

        key: skin.chart.iconSource
        ringColor: skin.chart.color
    }
}
