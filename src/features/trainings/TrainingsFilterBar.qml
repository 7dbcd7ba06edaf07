import QtQuick
import Pavlet.Ui
import Pavlet.Trainings

/// The status boxes, the show-all box and the search field.
Rectangle {
    id: bar

    required property TrainingsView view

    color: Theme.sidePanel
    implicitHeight: 56
    radius: Theme.tileRadius

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space16
        x: Theme.space8

        FilterBox {
            objectName: "ongoingCheckBox"
            box: TrainingsView.Ongoing
            text: qsTrId("ongoing")
            view: bar.view
        }

        FilterBox {
            objectName: "completedCheckBox"
            box: TrainingsView.Completed
            text: qsTrId("completed")
            view: bar.view
        }

        FilterBox {
            objectName: "extendedCheckBox"
            box: TrainingsView.Extended
            text: qsTrId("extended")
            view: bar.view
        }

        FilterBox {
            objectName: "canceledCheckBox"
            box: TrainingsView.Canceled
            text: qsTrId("canceled")
            view: bar.view
        }
    }

    Frame {
        anchors.right: showAll.left
        anchors.rightMargin: Theme.space16
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.rule
        height: Theme.space24
        width: 1
    }

    FilterBox {
        id: showAll

        objectName: "allTrainingsCheckBox"
        anchors.right: searcher.left
        anchors.verticalCenter: parent.verticalCenter
        box: TrainingsView.ShowAll
        text: qsTrId("ShowAllHeading")
        view: bar.view
        width: 132
    }

    TextInputWithButton {
        id: searcher

        objectName: "userSearcher"
        anchors.right: parent.right
        anchors.rightMargin: Theme.space8
        anchors.verticalCenter: parent.verticalCenter
        backgroundColor: Theme.page
        buttonIcon: "search"
        buttonName: "searchButton"
        height: Theme.touchTarget
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        placeholderText: qsTrId("Search")
        text: bar.view.searchText
        width: 186

        onAccepted: bar.view.search()
        onButtonClick: bar.view.search()
        onTextEdited: bar.view.editSearch(text)
    }
}
