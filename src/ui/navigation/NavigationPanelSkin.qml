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
        id: buttons

        // One width for the three, so that a selected button's highlight is as wide as the others'.
        readonly property real buttonWidth: Math.max(help.implicitWidth, home.implicitWidth, contact.implicitWidth)

        anchors.centerIn: parent
        spacing: 30

        Button {
            id: help

            anchors.horizontalCenter: parent.horizontalCenter
            checked: skin.view.helpSelected
            objectName: "helpButton"
            styleName: "helpButton"
            width: buttons.buttonWidth
            text: qsTrId("Help")

            onClicked: skin.view.helpBtnClick()
        }

        Button {
            id: home

            anchors.horizontalCenter: parent.horizontalCenter
            checked: skin.view.homeSelected
            objectName: "homeButton"
            styleName: "homeButton"
            width: buttons.buttonWidth
            text: qsTrId("Home")

            onClicked: skin.view.homeBtnClick()

            // A disabled button would be drawn faint.
            InputBlocker {
                anchors.fill: parent
                visible: skin.view.homeSelected
            }
        }

        Button {
            id: contact

            anchors.horizontalCenter: parent.horizontalCenter
            checked: skin.view.contactSelected
            objectName: "contactButton"
            styleName: "contactButton"
            width: buttons.buttonWidth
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
