pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Charts

Scroller {
    id: skin

    required property GameGraphsListComponent list

    contentHeight: grid.height
    implicitHeight: 395
    implicitWidth: 860
    objectName: "doseGraphs"
    styleName: "shadowContent"

    Connections {
        function onArrowsRequested() {
            skin.edges.showTopArrow();
            skin.edges.showBottomArrow();
        }

        function onTileWanted(index: int) {
            skin.motion.scrollTo(tiles.itemAt(index), false);
        }

        function onTilesChanged() {
            skin.cancelFlick();
            skin.contentY = 0;
        }

        target: skin.list
    }

    Connections {
        function onTouchInteractionEnd() {
            skin.list.touchInteractionEnd();
        }

        target: skin.motion
    }

    Grid {
        id: grid

        columns: skin.list.columns

        Repeater {
            id: tiles

            model: skin.list.tiles

            delegate: GameGraphsListRendererSkin {
                required property GameGraphsListRenderer modelData

                tile: modelData

                onTapped: skin.list.tapTile(modelData.itemId)
            }
        }
    }
}
