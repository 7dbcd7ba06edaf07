pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui
import Pavlet.Details
import Pavlet.Resources

ExtendedPageFrame {
    id: skin

    required property ResourceCenterView view

    contentHeight: grid.height + 2 * Theme.space24
    objectName: "resourceCenterPage"
    page: view
    title: view.header

    Column {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.space16
        y: Theme.space24

        Repeater {
            model: skin.view.rows

            Row {
                id: row

                required property var modelData

                spacing: Theme.space16

                Repeater {
                    model: row.modelData

                    WendrelItemRenderer {
                        required property BaseResourceVO modelData

                        resource: modelData

                        onItemClick: resource => skin.view.onItemClick(resource)
                    }
                }
            }
        }
    }
}
