import QtQuick
import Pavlet.Ui

/// The shadows and arrows that lie over a scroller's edges.
Item {
    id: skin

    required property Flickable flickable
    property string styleName
    /// The surface behind the scroller.
    property color ground: Theme.page
    property alias endMargin: edges.endMargin
    readonly property ScrollerStyle look: StyleSheet.scroller(styleName)
    readonly property ScrollerEdges edges: ScrollerEdges {
        id: edges

        contentSize: Qt.size(skin.flickable.contentWidth, skin.flickable.contentHeight)
        moving: skin.flickable.moving
        position: Qt.point(skin.flickable.contentX - skin.flickable.originX,
                           skin.flickable.contentY - skin.flickable.originY)
        viewSize: Qt.size(skin.width, skin.height)
    }

    height: flickable.height
    parent: flickable
    width: flickable.width

    ScrollerEdgeSkin {
        objectName: "bottom"
        ground: skin.ground
        edge: skin.edges.bottom
        visible: skin.look.verticalShadows
    }

    ScrollerEdgeSkin {
        objectName: "top"
        ground: skin.ground
        edge: skin.edges.top
        rotation: 180
        visible: skin.look.verticalShadows
    }

    ScrollerEdgeSkin {
        objectName: "right"
        ground: skin.ground
        edge: skin.edges.right
        rotation: -90
        visible: skin.look.horizontalShadows
    }

    ScrollerEdgeSkin {
        objectName: "left"
        ground: skin.ground
        edge: skin.edges.left
        rotation: 90
        visible: skin.look.horizontalShadows
    }
}
