import QtQuick
import Pavlet.Ui
import Pavlet.Details

/// The root of a page's skin: the header, its rule, and the content area, into which the children go.
Rectangle {
    id: frame

    required property BaseExtendedView page
    default property alias content: contentHolder.data
    /// Placed in the header's row, as wide as the content; its bottom edge is the header's.
    property alias topBar: topBarHolder.data
    property alias title: header.text
    property real titleWidth: contentWidth
    /// Of a page that scrolls.
    property real contentHeight: viewportHeight
    /// The empty room that ends the content of a page that scrolls, in which nothing more shows below.
    property real endMargin: 0
    readonly property int contentWidth: 829
    readonly property real topBarVerticalPosition: header.y + header.height
    /// The room between the header and the pager's controls.
    readonly property real viewportHeight: scroller.height
    readonly property bool scrollable: page?.scrollable ?? false

    color: Theme.page

    data: [
        Label {
            id: header

            objectName: "pageHeader"
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            styleName: "headerLabel"
            width: frame.titleWidth
            wrapMode: Text.Wrap
            y: 15
        },
        Item {
            id: topBarHolder

            height: frame.topBarVerticalPosition
            width: frame.contentWidth
            x: contentHolder.x
        },
        Rectangle {
            color: Theme.rule
            height: 2
            width: frame.contentWidth
            x: contentHolder.x
            y: frame.topBarVerticalPosition + 8
        },
        Scroller {
            id: scroller

            objectName: "contentScroller"
            contentHeight: frame.contentHeight
            endMargin: frame.endMargin
            flickableDirection: Flickable.VerticalFlick
            height: (frame.page?.contentBottom ?? 0) - y
            styleName: "shadowContent"
            visible: frame.scrollable && (frame.page?.holdsData ?? false)
            width: frame.width
            y: frame.topBarVerticalPosition + 10
        },
        Item {
            id: contentHolder

            objectName: "contentHolder"
            height: frame.contentHeight
            parent: frame.scrollable ? scroller.contentItem : frame
            visible: frame.page?.holdsData ?? false
            width: frame.contentWidth
            x: Math.round((frame.width - width) / 2)
            y: frame.scrollable ? 0 : scroller.y
        },
        LoadFailedState {
            view: frame.page
            width: frame.contentWidth
            x: contentHolder.x
            y: scroller.y + Math.round((frame.viewportHeight - height) / 3)
        },
        // Where the application's spinner stands once the page is shown.
        ActivityIndicator {
            objectName: "pageSpinner"
            running: frame.page?.waitsUnseen ?? false
            x: Math.round((frame.width - width) / 2)
            y: Math.round((frame.height - height) / 2)
        },
        Binding {
            property: "scroller"
            restoreMode: Binding.RestoreNone
            target: frame.page
            value: scroller.motion
        },
        Connections {
            function onArrowsRequested() {
                scroller.edges.showBottomArrow();
                scroller.edges.showTopArrow();
            }

            target: frame.page
        }
    ]
}
