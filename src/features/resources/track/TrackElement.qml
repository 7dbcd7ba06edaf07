import QtQuick
import Pavlet.Ui
import Pavlet.Resources

/// A cell of the guided track: its piece of the path, the arrow from the cell before, and the tile.
Item {
    id: element

    required property TrackElementItemRenderer cell

    enabled: !(cell?.data?.isLocked ?? true)
    height: 305
    objectName: "resource" + (cell?.data?.resourceId ?? "")
    width: 276

    MouseArea {
        anchors.fill: parent

        onClicked: element.cell?.click()
    }

    Picture {
        anchors.fill: parent
        key: element.cell?.background ?? ""
        mirror: element.cell?.mirrored ?? false
        visible: key !== ""
    }

    Picture {
        height: 34
        key: "ARROW_LIGHT"
        tint: element.cell?.arrowColor ?? "transparent"
        visible: element.cell?.arrowVisible ?? false
        width: 34
        x: element.cell?.arrowPosition.x ?? 0
        y: element.cell?.arrowPosition.y ?? 0
        z: 1

        transform: [
            Scale {
                xScale: element.cell?.arrowMirrored ? -1 : 1
            },
            Rotation {
                angle: element.cell?.arrowRotation ?? 0
            }
        ]
    }

    WendrelItemRenderer {
        enabled: false
        resource: element.cell?.data ?? null
        visible: element.cell !== null
        x: (element.width - width) / 2 + (element.cell?.tileOffset ?? 0)
        y: 42
    }
}
