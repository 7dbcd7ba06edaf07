import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A slim scroll bar. With nothing to scroll there is none.
T.ScrollBar {
    id: bar

    /// A `ScrollerStyle.Bar`.
    property int showing: ScrollerStyle.WhileScrolling

    objectName: horizontal ? "horizontalScrollBar" : "verticalScrollBar"
    implicitHeight: 10
    implicitWidth: 10
    interactive: showing === ScrollerStyle.AlwaysVisible
    minimumSize: 0.08
    opacity: interactive || active ? 1 : 0
    padding: 3
    visible: showing !== ScrollerStyle.AlwaysInvisible && size > 0 && size < 1
    z: 1

    contentItem: Rectangle {
        color: bar.pressed ? Theme.accent : Theme.quietText
        radius: 2
    }
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.duration
        }
    }
}
