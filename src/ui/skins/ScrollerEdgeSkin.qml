import QtQuick
import Pavlet.Ui

/// The shadow and the arrow of a scroller's bottom edge; turned, of any other.
Item {
    id: skin

    required property ScrollerEdge edge
    readonly property bool sideways: Math.abs(rotation) === 90
    /// The top or the left edge.
    readonly property bool leading: rotation > 0

    height: sideways ? parent.width : parent.height
    width: sideways ? parent.height : parent.width
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2

    Rectangle {
        objectName: skin.objectName + "Shadow"
        anchors.bottom: parent.bottom
        height: skin.leading ? 70 : 100
        visible: skin.edge.continues
        width: parent.width

        gradient: Gradient {
            GradientStop {
                color: "transparent"
                position: 0
            }
            GradientStop {
                color: Theme.alpha(Theme.strongText, 0.02)
                position: 0.78
            }
            GradientStop {
                color: Theme.alpha(Theme.strongText, 0.12)
                position: 1
            }
        }
    }

    Picture {
        objectName: skin.objectName + "Arrow"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: skin.leading ? 5 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        key: "SCROLL_ARROW"
        opacity: skin.edge.arrowOpacity
        visible: opacity > 0
    }
}
