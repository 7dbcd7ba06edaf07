import QtQuick
import Pavlet.Ui

/// The shadow and the arrow of a scroller's bottom edge; turned, of any other.
Item {
    id: skin

    required property ScrollerEdge edge
    /// What lies behind the scroller, which the arrow's ground takes so that no content shows through the arrow.
    required property color ground
    readonly property bool sideways: Math.abs(rotation) === 90
    /// The top or the left edge.
    readonly property bool leading: rotation > 0

    height: sideways ? parent.width : parent.height
    width: sideways ? parent.height : parent.width
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2

    // Content runs on under the arrow, and an arrow drawn over a value or a mark reads as part of it: while the
    // arrow shows, the content fades out into a ground on which the arrow lies alone.
    Rectangle {
        id: ground

        /// How far beyond the arrow the content starts to fade.
        readonly property int fade: 16

        objectName: skin.objectName + "ArrowGround"
        anchors.bottom: parent.bottom
        height: arrow.anchors.bottomMargin + arrow.height + fade
        // Whole while the arrow shows, fading out with it; the arrow's fade starts at one half.
        opacity: Math.min(1, skin.edge.arrowOpacity * 2)
        visible: opacity > 0
        width: parent.width

        gradient: Gradient {
            GradientStop {
                color: Theme.alpha(skin.ground, 0)
                position: 0
            }
            GradientStop {
                color: skin.ground
                position: ground.fade / ground.height
            }
        }
    }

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
        id: arrow

        objectName: skin.objectName + "Arrow"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: skin.leading ? 5 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        key: "SCROLL_ARROW"
        opacity: skin.edge.arrowOpacity
        visible: opacity > 0
    }
}
