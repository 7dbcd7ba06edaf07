import QtQuick
import QtQuick.Templates as T
import Pavlet.Ui

/// The scroller for laid-out content; `ScrollerList` is the one for rows of a model.
/// It scrolls down its children unless given another `contentWidth` and `contentHeight`.
Flickable {
    id: scroller

    /// "shadowContent" for edge shadows and arrows; see ScrollerStyle.cpp.
    property alias styleName: skin.styleName
    /// The surface that the scroller lies on, `Theme.page` unless told otherwise; its arrows lie on grounds of it.
    property alias ground: skin.ground
    /// Empty room below the content's last row, which does not count as more content below.
    property alias endMargin: skin.endMargin
    /// `showTopArrow()` and its like, `arrowHide`.
    readonly property ScrollerEdges edges: skin.edges
    /// `scrollTo()`, `animationEnd`, `disableDrag`, `isInTouchInteraction`.
    readonly property ScrollerMotion motion: ScrollerMotion {
        flickable: scroller
    }
    readonly property Item decoration: ScrollerSkin {
        id: skin

        flickable: scroller
    }

    T.ScrollBar.horizontal: ScrollerBar {
        showing: skin.look.horizontalBar
    }
    T.ScrollBar.vertical: ScrollerBar {
        showing: skin.look.verticalBar
    }
    boundsBehavior: motion.bounces ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    clip: true
    // Not `childrenRect`, whose first reading announces a change and so counts as a binding loop.
    contentHeight: {
        let bottom = 0;
        for (let i = 0; i < contentItem.children.length; ++i)
            bottom = Math.max(bottom, contentItem.children[i].y + contentItem.children[i].height);
        return bottom;
    }
    contentWidth: width
    flickableDirection: Flickable.AutoFlickIfNeeded
    interactive: motion.draggable
}
