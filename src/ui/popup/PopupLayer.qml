import QtQuick
import Pavlet.Ui

/// The open dialogs, each above its own dim layer.
Item {
    id: dialogs

    required property PopupFactory factory

    Repeater {
        model: dialogs.factory.popups

        delegate: Item {
            id: slot

            required property BasePopup entry

            Rectangle {
                color: Theme.alpha("black", 0.4)
                height: slot.entry.dimArea.height
                objectName: "dimLayer"
                visible: width > 0
                width: slot.entry.dimArea.width
                x: slot.entry.dimArea.x

                InputBlocker {
                    anchors.fill: parent
                }
            }

            InputBlocker {
                anchors.fill: host
            }

            ViewHost {
                id: host

                objectName: slot.entry.objectName
                opacity: slot.entry.covered ? 0 : 1
                view: slot.entry
                x: slot.entry.position.x
                y: slot.entry.position.y
            }
        }
    }
}
