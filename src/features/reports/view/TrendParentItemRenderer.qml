import QtQuick
import Pavlet.Ui
import Pavlet.Reports

/// The current node in a row of its own, framed in the accent, with a notch that points up at the last crumb.
Item {
    id: row

    property alias columns: cells.columns
    property alias cells: cells.cells
    /// In this row's own x; negative for none.
    property alias notchX: border.notchX
    readonly property bool showsNode: cells.cells.length > 0
    /// How far the notch reaches above the row.
    readonly property int notchHeight: 8

    implicitHeight: 40

    MobileGridComponentRowRenderer {
        id: cells

        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        color: Theme.tint
        isMarked: true
        opacity: row.showsNode ? 1 : 0
    }

    TrendParentBorder {
        id: border

        height: parent.height + row.notchHeight
        visible: row.showsNode
        width: parent.width
        y: -row.notchHeight
    }
}
