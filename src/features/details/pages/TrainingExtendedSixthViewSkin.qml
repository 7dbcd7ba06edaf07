import QtQuick
import Pavlet.Ui
import Pavlet.Details

ExtendedPageFrame {
    id: skin

    required property TrainingExtendedSixthView view

    objectName: "trainingPlanPage"
    page: view
    title: qsTrId("TrainingPlan").toUpperCase()
    titleWidth: Math.min(415, contentWidth - 1.8 * 230)

    topBar: [
        CheckBox {
            objectName: "showDetailedCheckBox"
            checkable: false
            checked: skin.view.showDetailedView
            text: qsTrId("showDetailed")
            width: Math.min(implicitWidth, 230)
            y: skin.topBarVerticalPosition - height

            onClicked: skin.view.showDetailed(!checked)
        },
        Button {
            objectName: "downloadPDFButton"
            anchors.right: parent.right
            height: 34
            iconName: "email"
            styleName: "smallButton"
            text: qsTrId("DownloadAsPdf").toUpperCase()
            y: skin.topBarVerticalPosition - height

            onClicked: skin.view.sendPDF()
        }
    ]

    MobileGridComponentSkin {
        id: plan

        objectName: "trainingPlanList"
        grid: skin.view.trainingPlanList
        height: parent.height - y
        width: parent.width
        y: 10
    }

    Connections {
        function onArrowsRequested() {
            plan.scroller.edges.showBottomArrow();
            plan.scroller.edges.showTopArrow();
        }

        target: skin.view
    }
}
