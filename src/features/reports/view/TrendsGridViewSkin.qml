import QtQuick
import Pavlet.Ui
import Pavlet.Reports

/// A page of the reports: its grid fills it.
Item {
    id: skin

    required property TrendsGridView view

    MobileGridComponentSkin {
        objectName: skin.view.objectName + "Grid"
        anchors.fill: parent
        grid: skin.view.grid
    }
}
