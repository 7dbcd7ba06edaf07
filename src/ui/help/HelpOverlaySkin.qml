pragma ComponentBehavior: Bound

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

        // Its texture is as large as the screen, so it exists only while it shows.
        Loader {
            active: skin.view.visible
            anchors.fill: parent

            sourceComponent: HelpVeil {
                overlay: skin.view
            }
        }
    }
}
