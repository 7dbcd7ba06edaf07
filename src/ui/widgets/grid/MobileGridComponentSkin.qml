pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// The sortable grid: its header above the rows that are in view.
Item {
    id: skin

    required property MobileGridComponent grid
    property bool borderVisible: false
    /// For `edges.showBottomArrow()` and its like.
    readonly property alias scroller: list
    readonly property alias headerHeight: header.height

    readonly property int rowHeight: 40
    readonly property var columns: grid?.headers ?? []
    readonly property bool hasRows: grid?.hasRows ?? false

    implicitHeight: header.height + 5 * rowHeight
    implicitWidth: header.implicitWidth
    opacity: enabled ? 1 : Theme.disabledOpacity

    onGridChanged: grid?.attach(list)

    MobileGridComponentHeader {
        id: header

        columns: skin.columns
        grid: skin.grid
    }

    ScrollerList {
        id: list

        readonly property bool canScroll: count * skin.rowHeight > height - skin.rowHeight

        objectName: "gridRows"
        bottomMargin: canScroll ? skin.rowHeight : 0
        cacheBuffer: 0
        height: skin.height - y
        interactive: canScroll && motion.draggable && (skin.grid?.isInteractionEnabled ?? false)
        keyNavigationEnabled: false
        model: skin.grid?.rows ?? null
        reuseItems: true
        styleName: "shadowContent"
        width: skin.width
        y: header.height

        delegate: MobileGridComponentRowRenderer {
            required property int index
            required cells

            objectName: "gridRow" + index
            color: index % 2 ? Theme.tint : Theme.page
            columns: skin.columns
            height: skin.rowHeight
            isMarked: (skin.grid?.selectable ?? false) && (pressed || index === skin.grid.selectedIndex)
            width: list.width

            onClicked: skin.grid.tapRow(index)
        }

        Keys.onDownPressed: skin.grid.stepSelection(1)
        Keys.onUpPressed: skin.grid.stepSelection(-1)
    }

    Rectangle {
        anchors.bottom: header.bottom
        color: Theme.rule
        height: 2
        visible: skin.hasRows
        width: skin.width
    }

    Frame {
        anchors.fill: parent
        border.color: Theme.rule
        color: "transparent"
        visible: skin.borderVisible && skin.hasRows
    }
}
