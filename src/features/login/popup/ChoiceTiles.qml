import QtQuick
import Pavlet.Ui

/// Rows of `ChoiceTile`s, which scroll when there are more than a dialog can hold.
Scroller {
    id: tiles

    property alias columns: grid.columns
    property alias model: repeater.model
    property alias delegate: repeater.delegate
    property alias count: repeater.count
    property int tileWidth

    implicitHeight: Math.min(grid.height, 420)
    implicitWidth: grid.width

    Grid {
        id: grid

        spacing: Theme.space8
        width: columns * (tiles.tileWidth + spacing) - spacing

        Repeater {
            id: repeater

            onItemAdded: (index, item) => item.width = tiles.tileWidth
        }
    }
}
