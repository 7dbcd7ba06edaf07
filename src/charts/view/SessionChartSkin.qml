import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// Shows a `SessionChart`. The scroller holds nothing: it only tells the chart how far to move its scene.
BaseChartSkin {
    id: skin

    readonly property SessionChart sessionChart: chart as SessionChart
    /// A sideways swipe on the chart moves the chart alone, never a scroller around it.
    property bool keepsSwipes: false

    horizontalTitle.width: sessionChart.crossesMidnight ? chart.canvas.width : width
    horizontalTitle.x: sessionChart.crossesMidnight ? chart.canvas.x : -2
    horizontalTitle.y: height - Math.round(horizontalTitle.height / (sessionChart.crossesMidnight ? 2 : 1))

    Connections {
        function onArrowsRequested() {
            scroller.edges.showLeftArrow();
            scroller.edges.showRightArrow();
        }

        function onRewound() {
            scroller.cancelFlick();
            scroller.contentX = 0;
        }

        target: skin.sessionChart
    }

    Scroller {
        id: scroller

        boundsBehavior: Flickable.StopAtBounds
        contentHeight: height
        contentWidth: Math.max(width, skin.chart.canvasWidth)
        height: skin.chart.canvas.height
        motion.keepsSwipes: skin.keepsSwipes
        objectName: "chartScroller"
        styleName: "shadowHorizontalContent"
        width: skin.chart.canvas.width
        x: skin.chart.canvas.x
        y: skin.chart.canvas.y

        onContentXChanged: skin.chart.scrollPosition = contentX

        MouseArea {
            height: scroller.contentHeight
            width: scroller.contentWidth

            onClicked: mouse => skin.chart.tap(mapToItem(skin, mouse.x, mouse.y))
        }
    }
}
