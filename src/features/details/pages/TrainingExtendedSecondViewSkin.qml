import QtQuick
import Pavlet.Ui
import Pavlet.Charts
import Pavlet.Details

ExtendedPageFrame {
    id: skin

    required property TrainingExtendedSecondView view

    objectName: "exercisesPage"
    contentHeight: Math.max(viewportHeight, tiles.y + tiles.height)
    page: view
    title: qsTrId("ExerciseGraphsHeader").toUpperCase()

    GameGraphTilesSkin {
        id: tiles

        list: skin.view.gameDataGroup
        y: 3
    }

    EmptyState {
        objectName: "noGamesLabel"
        icon: "insert_chart"
        text: qsTrId("NoGameGraphs")
        visible: skin.view.hasNoGames
        width: parent.width
        y: Math.round((skin.viewportHeight - height) / 3)
    }
}
