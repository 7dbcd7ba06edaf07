pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

Item {
    id: skin

    required property AppViewNavigator view

    Repeater {
        model: skin.view.screens

        delegate: Rectangle {
            id: screen

            required property BaseView entry
            readonly property ScreenTransition change: skin.view.transition
            readonly property bool incoming: entry === change.incoming
            readonly property real inset: entry.navigationPanelVisible ? skin.view.navigationPanel.room : 0

            color: Theme.page
            height: skin.height
            objectName: entry.objectName
            opacity: incoming ? change.incomingOpacity : 1
            visible: incoming || entry === change.outgoing
            width: Math.max(skin.width - inset, 0)
            x: inset + width * (incoming ? change.incomingShift : change.outgoingShift)
            z: incoming ? -1 : -2

            ViewHost {
                anchors.fill: parent
                contentScale: screen.entry.contentScale
                view: screen.entry
            }
        }
    }

    InputBlocker {
        anchors.fill: parent
        visible: skin.view.changing
    }

    ViewHost {
        height: parent.height
        objectName: "navigationPanel"
        view: skin.view.navigationPanel
        visible: skin.view.navigationPanel.visible
        width: skin.view.navigationPanel.width
        x: skin.view.navigationPanel.x
    }
}
