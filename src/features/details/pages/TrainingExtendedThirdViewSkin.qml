import QtQuick
import Pavlet.Ui
import Pavlet.Charts
import Pavlet.Details

ExtendedPageFrame {
    id: skin

    required property TrainingExtendedThirdView view
    readonly property real barY: topBarVerticalPosition - 38

    objectName: "sessionDayPage"
    page: view
    title: qsTrId("trainingSessionAxis").toUpperCase()
    titleWidth: contentWidth - 420

    topBar: [
        Button {
            objectName: "previousDayButton"
            enabled: skin.view.canTurn
            height: 42
            y: skin.barY
            leftPadding: 0
            styleName: "backFrameButton"
            text: qsTrId("previous").toUpperCase()
            visible: skin.view.hasPreviousDay

            onClicked: skin.view.showPreviousDay()
        },
        TreatmentDayChooser {
            objectName: "treatmentDayButton"
            height: 42
            y: skin.barY
            view: skin.view
            visible: skin.view.hasDays
            width: 85
            x: 620
        },
        Button {
            objectName: "nextDayButton"
            anchors.right: parent.right
            enabled: skin.view.canTurn
            height: 42
            y: skin.barY
            rightPadding: 0
            styleName: "nextFrameButton"
            text: qsTrId("next").toUpperCase()
            visible: skin.view.hasNextDay

            onClicked: skin.view.showNextDay()
        }
    ]

    SessionChartSkin {
        objectName: "detailedTimeGraphComponent"
        chart: skin.view.detailedTimeGraphComponent
        height: 212
        width: parent.width
        y: 10
    }

    Rectangle {
        color: Theme.rule
        height: 2
        width: parent.width
        y: 239
    }

    GameGraphsListComponentSkin {
        height: parent.height - y
        list: skin.view.doseGraphs
        width: parent.width + Theme.space8
        y: 241
    }

    EmptyState {
        objectName: "noTrialsLabel"
        icon: "event_busy"
        text: skin.view.emptyKey === "" ? "" : qsTrId(skin.view.emptyKey)
        visible: skin.view.emptyKey !== ""
        width: parent.width
        y: 241 + Math.round((parent.height - 241 - height) / 3)
    }

    DoseDetailedOverlaySkin {
        height: parent.height - y
        overlay: skin.view.doseDetailedGraph
        y: 240
    }
}
