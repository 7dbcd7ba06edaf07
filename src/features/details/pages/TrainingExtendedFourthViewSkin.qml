pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Charts
import Pavlet.Details

ExtendedPageFrame {
    id: skin

    required property TrainingExtendedFourthView view
    readonly property int column: 285

    objectName: "progressReportPage"
    contentHeight: report.implicitHeight + endMargin
    endMargin: Theme.space16
    page: view
    title: qsTrId("progressReport").toUpperCase()
    titleWidth: contentWidth - 2 * pdfButton.width

    topBar: [
        Button {
            id: pdfButton

            objectName: "sendPDFButton"
            anchors.right: parent.right
            height: 34
            iconName: "email"
            styleName: "smallButton"
            text: qsTrId("SendAsPDF").toUpperCase()
            y: skin.topBarVerticalPosition - height

            onClicked: skin.view.sendPDF()
        }
    ]

    ColumnLayout {
        id: report

        spacing: 0
        width: parent.width

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(indexFigures.height, traineeFigures.height)

            KeyValueList {
                id: indexFigures

                objectName: "indexFigures"
                rows: skin.view.indexFigures
                width: skin.column
            }

            KeyValueList {
                id: traineeFigures

                objectName: "traineeFigures"
                rows: skin.view.traineeFigures
                width: skin.column
                x: 300
            }
        }

        // The charts only show: they take no taps.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 239
            Layout.topMargin: 30
            enabled: false

            ColumnChartSkin {
                objectName: "indexGraphComponent"
                chart: skin.view.charts.indexGraph
                height: parent.height
                width: skin.column

                NoSessionsState {
                    chart: skin.view.charts.indexGraph
                }
            }

            ColumnChartSkin {
                objectName: "timeGraph"
                chart: skin.view.charts.timeGraph
                height: parent.height
                width: skin.column
                x: 300

                NoSessionsState {
                    chart: skin.view.charts.timeGraph
                }
            }
        }

        Label {
            objectName: "zrtTitle"
            Layout.fillWidth: true
            Layout.topMargin: 30
            styleName: "titleLabel"
            text: qsTrId("Aldova") + " " + qsTrId("ZRT")
        }

        KeyValueList {
            objectName: "zrtFigures"
            Layout.preferredWidth: skin.column
            Layout.topMargin: Theme.space16
            rows: skin.view.zrtFigures
        }

        EmptyState {
            objectName: "noZRTLabel"
            Layout.fillWidth: true
            Layout.topMargin: 30
            icon: "timeline"
            small: true
            text: qsTrId("NoZRTLabel")
            visible: !skin.view.charts.hasZRTData
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 239
            Layout.topMargin: 30
            enabled: false
            visible: skin.view.charts.hasZRTData

            // As wide as lets the last end at the page's margin, with the last label of its axis.
            LineChartSkin {
                objectName: "memoryZRTGraph"
                chart: skin.view.charts.memoryZRTGraph
                height: parent.height
                width: 259
            }

            LineChartSkin {
                objectName: "instructionsZRTGraph"
                chart: skin.view.charts.instructionsZRTGraph
                height: parent.height
                width: 259
                x: 285
            }

            LineChartSkin {
                objectName: "mathZRTGraph"
                chart: skin.view.charts.mathZRTGraph
                height: parent.height
                visible: skin.view.charts.showZRTAddUpGraph
                width: 259
                x: 570
            }
        }

        ReportSection {
            objectName: "attentionSection"
            heading: qsTrId("AttentionHeading")
            section: skin.view.attention
        }

        ReportSection {
            objectName: "motivationSection"
            heading: qsTrId("MotivationHeading")
            section: skin.view.motivation

            Label {
                objectName: "motivationCheckpointsLabel"
                Layout.topMargin: Theme.space8
                styleName: "strong"
                text: qsTrId("MotivationCheckpointsHeading") + ":"
                visible: skin.view.checkpoints.length > 0
            }

            SimpleGrid {
                objectName: "checkpointsGrid"
                Layout.preferredWidth: 205 + 90 * skin.view.checkpointHeaders.length
                Layout.topMargin: Theme.space8
                columns: skin.view.checkpointHeaders
                dataProvider: skin.view.checkpoints
                firstColumnWidth: 205
                headerStyleName: "caption"
                visible: skin.view.checkpoints.length > 0

                itemRenderer: CheckpointsGridItemRenderer {}
            }
        }

        Label {
            objectName: "goalTitle"
            Layout.fillWidth: true
            Layout.topMargin: 30
            styleName: "titleLabel"
            text: qsTrId("GoalsHeading1")
            visible: goals.visible
        }

        Label {
            objectName: "goalsDetails"
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: skin.view.goalsDetails
            visible: goals.visible
            wrapMode: Text.Wrap
        }

        SimpleGrid {
            id: goals

            objectName: "goalGrid"
            Layout.fillWidth: true
            Layout.topMargin: 10
            columns: [
                {
                    "headerText": qsTrId("GoalCoulmnHeading"),
                    "width": 655
                },
                {
                    "headerText": qsTrId("GoalStatusCoulmnHeading"),
                    "width": 164
                }
            ]
            dataProvider: skin.view.goals
            visible: skin.view.goals.length > 0

            itemRenderer: GoalsGridItemRenderer {}
        }
    }
}
