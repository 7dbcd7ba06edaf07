import QtQuick
import Pavlet.Ui
import Pavlet.Resources

/// A cell of the guided track: its piece of the path, the arrow from the cell before, and the tile.
MouseArea {
    id: element

    required property TrackElementItemRenderer cell

    enabled: !(cell?.data?.isLocked ?? true)
    height: 305
    objectName: "trackElement"
    width: 276

    onClicked: cell.click()

    Picture {
        anchors.fill: parent
        key: element.cell.background
        mirror: element.cell.mirrored
        visible: key !== ""
    }

    Picture {
        height: 34
        key: "ARROW_LIGHT"
        tint: element.cell.arrowColor
        visible: element.cell.arrowVisible
        width: 34
        x: element.cell.arrowPosition.x
        y: element.cell.arrowPosition.y
        z: 1

        transform: [
            Scale {
                xScale: element.cell.arrowMirrored ? -1 : 1
            },
            Rotation {
                angle: element.cell.arrowRotation
            }
        ]
    }

    WendrelItemRenderer {
        enabled: false
        resource: element.cell.data
        x: (element.width - width) / 2 + element.cell.tileOffset
        y: 42
    }
}
