import QtQuick
import Pavlet.Ui

/// The layers of the whole interface, bottom first.
Rectangle {
    id: skin

    required property ApplicationFrame view

    color: Theme.page

    ViewHost {
        anchors.fill: parent
        objectName: "navigator"
        view: skin.view.navigator
    }

    ViewHost {
        anchors.fill: parent
        objectName: "trainingDetailsPanel"
        view: skin.view.trainingPanel
        visible: skin.view.trainingPanel?.isOnScreen ?? false
    }

    Item {
        anchors.fill: parent
        objectName: "trainingOverlay"
    }

    ViewHost {
        anchors.fill: parent
        anchors.leftMargin: skin.view.navigator.navigationPanel.width
        objectName: "helpOverlay"
        view: skin.view.helpOverlay
        visible: skin.view.helpOverlay.visible
    }

    ViewHost {
        anchors.fill: parent
        objectName: "firstTimeLoginOverlay"
        view: skin.view.firstTimeLoginOverlay
        visible: skin.view.firstTimeLoginOverlay?.visible ?? false
    }

    ViewHost {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: 200
        objectName: "loggerPanel"
        view: skin.view.loggerPanel
        width: 700
    }

    PopupLayer {
        anchors.fill: parent
        factory: skin.view.popupFactory
    }

    Item {
        anchors.fill: parent
        objectName: "calloutLayer"
    }

    TipLayer {
        stack: skin.view.uiController.tips
    }

    SpinnerLayer {
        anchors.fill: parent
    }

    InputBlocker {
        anchors.fill: parent
        objectName: "inputBlocker"
        visible: skin.view.uiController.inputBlocked
    }
}
