import QtQuick
import Pavlet.Ui

/// A framed box that opens beside its owner and points at it. Its children fill a body of `bodySize`.
/// Name an `owner`; then bind `isOpen` and answer `closed`, or call `open()` and `close()`.
AppCalloutTemplate {
    id: callout

    default property alias content: holder.data
    property color borderColor: Theme.accent
    /// The wide arrow.
    property bool boxy: false

    arrowSize: boxy ? Qt.size(30, 10) : Qt.size(10, 9)

    CalloutOutline {
        arrow: callout.arrow
        arrowDirection: callout.arrowDirection
        body: callout.body
        borderColor: callout.borderColor
    }

    Item {
        id: holder

        objectName: "calloutBody"
        height: callout.bodySize.height - 2
        width: callout.bodySize.width - 2
        x: callout.body.x + 1
        y: callout.body.y + 1
    }
}
