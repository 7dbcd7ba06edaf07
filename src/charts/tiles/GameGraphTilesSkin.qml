pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Charts

/// As high as its rows; the page scrolls it. What it draws is as wide as a page's content.
Grid {
    id: skin

    required property GameGraphTiles list

    columns: list.columns
    enabled: !list.busy

    Repeater {
        model: skin.list.tiles

        delegate: Item {
            id: tile

            required property GameGraphGroup modelData
            required property int index

            height: 276
            width: 216

            // As wide as lets the fourth of a row end at the page's margin, with the last label of its axis.
            GameChartSkin {
                chart: tile.modelData.gamesGraph
                height: 240
                objectName: "gameTile"
                width: 181
                y: Theme.space16
            }

            Rectangle {
                anchors.bottom: parent.bottom
                color: Theme.rule
                height: 2
                objectName: "tileSeparator"
                width: skin.list.separatorWidth(tile.index, tile.width)
            }
        }
    }
}
