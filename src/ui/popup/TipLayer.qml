import QtQuick
import Pavlet.Ui

/// The open tips, which hang to the left of this item's top left corner.
Item {
    id: tipLayer

    required property TipStack stack

    x: stack.right

    Repeater {
        model: tipLayer.stack.tips

        delegate: ViewHost {
            required property BaseNotificationTip entry

            opacity: entry.opacity
            view: entry
            x: -width
            y: entry.yPosition
        }
    }
}
