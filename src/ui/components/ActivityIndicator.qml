import QtQuick
import Pavlet.Ui

/// The drawn spinner. It turns only while it can be seen, so an idle window renders nothing.
Item {
    id: spinner

    property bool running: true
    property color color: Theme.accent

    implicitHeight: 40
    implicitWidth: 40
    visible: running

    Picture {
        anchors.fill: parent
        key: "SPINNER"
        smooth: true
        tint: spinner.color

        NumberAnimation on rotation {
            duration: 900
            from: 0
            loops: Animation.Infinite
            running: spinner.visible
            to: 360
        }
    }
}
