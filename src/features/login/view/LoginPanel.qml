pragma ComponentBehavior: Bound
import QtQuick
import Pavlet.Ui

/// The white card of the login screen, on a soft shadow.
Rectangle {
    id: panel

    readonly property int shakeDistance: 5
    readonly property int shakeStep: 30

    function shake() {
        shaking.restart();
    }

    color: Theme.page
    radius: Theme.tileRadius

    transform: Translate {
        id: shift
    }

    // Faint layers add up to a blur without a shader.
    Repeater {
        model: 12

        delegate: Rectangle {
            required property int index
            readonly property int spread: 2 * index + 1

            anchors.bottomMargin: -spread - Theme.space8
            anchors.fill: parent
            anchors.margins: -spread
            anchors.topMargin: -spread + Theme.space8
            color: Theme.alpha("black", 0.012 - 0.0007 * index)
            radius: Theme.tileRadius + spread
            z: -1
        }
    }

    // Nine moves, right and left in turn, and back into place.
    SequentialAnimation {
        id: shaking

        SequentialAnimation {
            loops: 4

            Move {
                to: panel.shakeDistance
            }

            Move {
                to: 0
            }
        }

        Move {
            to: panel.shakeDistance
        }

        Move {
            duration: 0
            to: 0
        }
    }

    component Move: NumberAnimation {
        duration: panel.shakeStep
        property: "x"
        target: shift
    }
}
