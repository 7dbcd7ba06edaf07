pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Ui

/// A column of texts that snaps one row into the band across its middle.
Item {
    id: spinner

    required property list<string> labels
    /// The row that belongs in the band.
    required property int bandIndex
    property list<string> icons
    property bool needIconMask: false
    property int rowHeight: 40
    property int textAlignment: Text.AlignLeft
    /// Rows outside this range look unavailable.
    property int firstIndex: 0
    property int lastIndex: labels.length - 1

    signal tapped(int index)
    signal spun(int index)

    clip: true

    Rectangle {
        objectName: "selectionBand"
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.accent
        height: spinner.rowHeight
        width: parent.width
    }

    ListView {
        id: list

        objectName: "spinnerRows"
        anchors.fill: parent
        currentIndex: spinner.bandIndex
        highlightMoveDuration: 0
        highlightMoveVelocity: -1
        highlightRangeMode: ListView.StrictlyEnforceRange
        model: spinner.labels
        preferredHighlightBegin: (height - spinner.rowHeight) / 2
        preferredHighlightEnd: (height + spinner.rowHeight) / 2

        delegate: MouseArea {
            id: row

            required property int index
            required property string modelData
            /// By where the row is, not by which is current, so that a sliding row changes colour as it enters.
            readonly property bool isInBand: Math.abs(y - list.contentY - list.preferredHighlightBegin) < height / 2

            objectName: "spinnerRow" + index
            height: spinner.rowHeight
            width: list.width

            onClicked: spinner.tapped(index)

            IconLabel {
                anchors.fill: parent
                anchors.leftMargin: Theme.space16
                anchors.rightMargin: Theme.space16
                color: row.isInBand ? Theme.textOnAccent : Theme.strongText
                horizontalAlignment: spinner.textAlignment
                icon: spinner.icons[row.index] ?? ""
                needIconMask: spinner.needIconMask
                opacity: row.index < spinner.firstIndex || row.index > spinner.lastIndex ? Theme.disabledOpacity : 1
                text: row.modelData
            }

            Frame {
                anchors.bottom: parent.bottom
                color: Theme.rule
                height: 1
                visible: !row.isInBand
                width: parent.width
            }
        }

        // The list opens on its row at once, and slides from then on.
        Component.onCompleted: {
            positionViewAtIndex(currentIndex, ListView.Center);
            highlightMoveDuration = Theme.duration;
        }
        onMovementEnded: spinner.spun(currentIndex)
    }

    // The list's own wheel would throw it by the turn's speed and snap it wherever it stops.
    MouseArea {
        anchors.fill: list
        acceptedButtons: Qt.NoButton

        onWheel: wheel => steps.turn(wheel.angleDelta, list.currentIndex, list.count)

        SpinnerWheel {
            id: steps

            onStepped: index => spinner.spun(index)
        }
    }

    Picture {
        key: "TOP_SHADOW"
        width: parent.width
    }

    Picture {
        anchors.bottom: parent.bottom
        key: "BOTTOM_SHADOW"
        width: parent.width
    }
}
