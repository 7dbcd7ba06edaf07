pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Details
import Pavlet.Resources

ExtendedPageFrame {
    id: skin

    required property TrackView view

    contentHeight: path.height + Theme.space32
    objectName: "trackPage"
    page: view
    title: view.header

    Grid {
        id: path

        anchors.horizontalCenter: parent.horizontalCenter
        columns: skin.view.group.columnCount
        y: Theme.space24

        Repeater {
            model: skin.view.group

            Item {
                id: place

                required property TrackElementItemRenderer cell

                height: 305
                width: 276

                TrackElement {
                    cell: place.cell
                    visible: place.cell !== null
                }
            }
        }
    }
}
