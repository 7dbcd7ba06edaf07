import QtQuick
import Pavlet.Ui

Rectangle {
    id: skin

    required property NavigationPanel view

    color: Theme.accent

    InputBlocker {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 30

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            checked: skin.view.helpSelected
            objectName: "helpButton"
            styleName: "helpButton"
            text: qsTrId("Help")

            onClicked: skin.view.helpBtnClick()
        }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            checked: skin.view.homeSelected
            objectName: "homeButton"
            styleName: "homeButton"
            text: qsTrId("Home")

            onClicked: skin.view.homeBtnClick()

            // A disabled button would be drawn faint.
            InputBlocker {
                anchors.fill: parent
                visible: skin.view.homeSelected
            }
        }

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            checked: skin.view.contactSelected
            objectName: "contactButton"
            styleName: "contactButton"
            text: qsTrId("Contact")

            onClicked: skin.view.contactBtnClick()
        }
    }

    Picture {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        key: "LOGO_SMALL"
        objectName: "navigationLogo"
        tint: Theme.textOnAccent
    }
}
