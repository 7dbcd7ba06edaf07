import QtQuick
import Pavlet.Ui

PaginationViewsContainerSkin {
    id: skin

    required property HelpOverlay view

    container: view
    strip: true

    InputBlocker {
        anchors.fill: parent
        z: -2

        // Its texture is as large as the screen, so it has none while it is hidden.
        HelpVeil {
            height: parent.height
            overlay: skin.view
            width: visible ? parent.width : 0
        }
    }
}
