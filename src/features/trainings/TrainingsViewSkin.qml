import QtQuick
import Pavlet.Ui
import Pavlet.Trainings

Rectangle {
    id: skin

    required property TrainingsView view

    color: Theme.page

    Item {
        objectName: "trainingsContent"
        height: parent.height
        width: 830
        x: Math.round((parent.width - width) / 2)

        Label {
            objectName: "header"
            horizontalAlignment: Text.AlignHCenter
            styleName: "heading"
            text: qsTrId("trainingsHeading").toUpperCase()
            width: parent.width
            y: Theme.space16
        }

        TrainingsFilterBar {
            id: filterBar

            view: skin.view
            width: parent.width
            y: 72
        }

        MobileGridComponentSkin {
            id: list

            objectName: "trainingList"
            anchors.bottom: parent.bottom
            anchors.top: filterBar.bottom
            grid: skin.view.trainingList
            width: parent.width
        }

        EmptyState {
            objectName: "trainingsEmpty"
            icon: skin.view.emptyIcon
            text: skin.view.emptyKey === "" ? "" : qsTrId(skin.view.emptyKey)
            visible: skin.view.emptyKey !== ""
            width: parent.width
            y: list.y + list.headerHeight + Math.round((list.height - list.headerHeight - height) / 3)
        }

        EmptyState {
            objectName: "trainingsLoadFailed"
            icon: "cloud_off"
            text: qsTrId("TrainingsLoadFailed")
            visible: skin.view.loadFailed
            width: parent.width
            y: list.y + list.headerHeight + Math.round((list.height - list.headerHeight - height) / 3)
        }
    }

    DimLayer {
        objectName: "trainingsOverlay"
        anchors.fill: parent
        link: skin.view.panelLink
    }
}
