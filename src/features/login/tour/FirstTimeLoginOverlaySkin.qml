import QtQuick
import Pavlet.Login
import Pavlet.Ui

HelpOverlaySkin {
    id: skin

    readonly property FirstTimeLoginOverlay tour: view as FirstTimeLoginOverlay

    // In line with the help overlay, which begins right of the navigation panel, and clear of the panel's logo.
    previousButtonX: tour.navigationPanelWidth + 30
    stripX: tour.navigationPanelWidth

    Button {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: skin.verticalGap / 2
        anchors.right: parent.right
        anchors.rightMargin: 30
        implicitHeight: 50 // In line with the dots and the arrow buttons.
        objectName: "completeButton"
        text: skin.tour.visible ? qsTrId(skin.tour.completeLabel).toUpperCase() : ""
        visible: skin.tour.completeButtonVisible
        width: implicitWidth + 40

        onClicked: skin.tour.onCompleteButtonClick()
    }
}

