pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// Values as upright bars on a horizontal scale, with captions beneath it.
Item {
    id: lineScale

    property alias min: marks.min
    property alias max: marks.max
    property alias values: marks.values
    /// The two `values` are a change, and an arrow leads from the first to the second.
    property alias isChange: marks.isChange
    /// Spread from edge to edge; a single one is centred.
    property list<string> labels
    property alias lineVisible: line.visible

    implicitHeight: marks.height + (labels.length > 0 ? Theme.space24 : 0)

    Rectangle {
        id: line

        anchors.verticalCenter: marks.verticalCenter
        color: Theme.rule
        height: 2
        width: parent.width
    }

    LineScaleMarks {
        id: marks

        length: lineScale.width
    }

    Repeater {
        model: lineScale.labels

        Label {
            required property int index
            required property string modelData

            styleName: "caption"
            text: modelData
            x: (lineScale.width - width) * (lineScale.labels.length > 1 ? index / (lineScale.labels.length - 1) : 0.5)
            y: marks.height + Theme.space4
        }
    }
}
