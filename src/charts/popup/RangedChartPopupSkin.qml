import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Charts

ChartPopupFrame {
    id: skin

    readonly property RangedChartPopup ranged: popup as RangedChartPopup

    chartContent: [
        BaseChartSkin {
            anchors.fill: parent
            anchors.margins: Theme.space16
            chart: skin.popup.chart
            objectName: "enlargedChart"
        },
        RangeCalloutSkin {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -Theme.space16
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "rangeCallout"
            picker: skin.ranged.rangeCallout
            visible: skin.ranged.calloutVisible
        }
    ]

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillHeight: false
        Layout.fillWidth: false
        spacing: Theme.space8
        visible: skin.ranged.rangeLabel !== ""

        Button {
            Layout.preferredHeight: Theme.touchTarget
            Layout.preferredWidth: Theme.touchTarget
            enabled: skin.ranged.canGoBack
            iconName: "chevron_left"
            objectName: "rangeBackButton"
            styleName: "icon outlined"

            onClicked: skin.ranged.back()
        }

        Button {
            Layout.minimumWidth: 200
            Layout.preferredHeight: Theme.touchTarget
            iconName: skin.ranged.calloutVisible ? "arrow_drop_down" : "arrow_drop_up"
            iconPlacement: ButtonStyle.Right
            objectName: "rangeSelector"
            styleName: "outlined"
            text: skin.ranged.rangeLabel

            onClicked: skin.ranged.openCallout()
        }

        Button {
            Layout.preferredHeight: Theme.touchTarget
            Layout.preferredWidth: Theme.touchTarget
            enabled: skin.ranged.canGoNext
            iconName: "chevron_right"
            objectName: "rangeNextButton"
            styleName: "icon outlined"

            onClicked: skin.ranged.next()
        }
    }
}
