import QtQuick
import Pavlet.Ui

/// What shows while the app starts: its mark on white, in a square of 400 that is never stretched.
Rectangle {
    color: Theme.page

    Picture {
        anchors.centerIn: parent
        height: 400
        key: "SPLASH"
        width: 400
    }
}
