import QtQuick
import Pavlet.Ui

/// The bubble that points down at a line chart's best score.
Item {
    id: bubble

    required property string text
    required property point tip

    height: 28
    objectName: "highestValue"
    visible: text !== ""
    width: Math.max(40, Math.ceil(label.implicitWidth) + Theme.space8)
    // Over its tip, but within the chart, as the page's margin may end there.
    x: Math.round(Math.max(0, Math.min(tip.x - width / 2, parent.width - width)))
    y: Math.round(tip.y - height)

    // The arrow is the lower half of a stretched diamond.
    Item {
        x: bubble.tip.x - bubble.x
        y: body.height

        transform: Scale {
            yScale: 1.6
        }

        Rectangle {
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            antialiasing: true
            color: body.color
            height: 7
            rotation: 45
            width: 7
        }
    }

    Rectangle {
        id: body

        color: Theme.accent
        height: 20
        radius: 5
        width: parent.width

        Label {
            id: label

            anchors.centerIn: parent
            font.weight: Font.Bold
            styleName: "axis inverse"
            text: bubble.text
        }
    }
}
