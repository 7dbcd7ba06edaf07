pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Home

Rectangle {
    id: skin

    required property FeedMessagesComponent panel
    required property int headerHeight

    color: Theme.sidePanel

    Binding {
        property: "target"
        target: skin.panel.busyIndicator
        value: skin
    }

    Label {
        objectName: "feedTitle"
        styleName: "titleLabel"
        text: qsTrId("Notifications")
        x: 26
        y: 28
    }

    Rectangle {
        id: headerLine

        color: Theme.rule
        height: 2
        width: skin.panel.isMobile ? 307 : skin.width
        x: skin.panel.isMobile ? 27 : 0
        y: skin.headerHeight
    }

    LazyList {
        id: list

        objectName: "feedList"
        anchors.bottom: parent.bottom
        anchors.top: headerLine.bottom
        model: skin.panel.feedMessages
        reuseItems: true
        styleName: skin.panel.isMobile ? "alwaysInvisibleScrollbarsList" : "alwaysVisibleScrollbarsList"
        width: skin.width - x - (skin.panel.isMobile ? 10 : 0)
        x: 10

        delegate: FeedMessageItemRendererLight {
            panel: skin.panel
            width: list.width
        }

        onScrolledToEndEvent: skin.panel.onEndReached()
        onScrolledToStartEvent: skin.panel.onStartPulled()
    }

    Rectangle {
        color: Theme.rule
        height: parent.height
        width: 2
    }
}
