import QtQuick
import Pavlet.Ui

Scroller {
    id: page

    required property QtObject view

    Rectangle {
        color: Theme.tint
        height: 1000
        width: page.width
    }
}
