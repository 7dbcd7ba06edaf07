import QtQuick
import Pavlet.Ui

/// A list that tells when it was pulled down past its top, and when it was scrolled to its end.
ScrollerList {
    id: list

    signal scrolledToStartEvent
    signal scrolledToEndEvent

    // Also a list that is empty, or too short to scroll, can be pulled.
    boundsBehavior: Flickable.DragAndOvershootBounds
    flickableDirection: Flickable.VerticalFlick

    onContentYChanged: watcher.scrolled(originY + contentHeight - height - contentY)
    onDragEnded: watcher.released(originY - contentY)

    ListEdgeWatcher {
        id: watcher

        onScrolledToEndEvent: list.scrolledToEndEvent()
        onScrolledToStartEvent: list.scrolledToStartEvent()
    }
}
