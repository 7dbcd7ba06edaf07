import QtQuick
import Pavlet.Ui
import Pavlet.Reports

/// A page of the reports: its grid fills it.
Item {
    id: skin

    required property TrendsGridView view

    MobileGridComponentSkin {
        objectName: "trendsGrid"
        anchors.fill: parent
        grid: skin.view.grid
    }
}
