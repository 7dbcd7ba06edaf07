import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// A recycling list with the look and the movement of a `Scroller`.
ListView {
    id: list

    property alias styleName: skin.styleName
    /// The surface that the scroller lies on, `Theme.page` unless told otherwise; its arrows lie on grounds of it.
    property alias ground: skin.ground
    readonly property ScrollerEdges edges: skin.edges
    readonly property ScrollerMotion motion: ScrollerMotion {
        flickable: list
    }
    readonly property Item decoration: ScrollerSkin {
        id: skin

        flickable: list
    }

    T.ScrollBar.vertical: ScrollerBar {
        showing: skin.look.verticalBar
    }
    boundsBehavior: motion.bounces ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    clip: true
    interactive: motion.draggable
}
