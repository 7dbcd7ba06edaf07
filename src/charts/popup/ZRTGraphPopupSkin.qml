import QtQuick
import Pavlet.Ui
import Pavlet.Charts

ChartPopupFrame {
    id: skin

    chartContent: LineChartSkin {
        anchors.fill: parent
        anchors.margins: Theme.space16
        chart: skin.popup.chart
        objectName: "enlargedChart"
    }
}
