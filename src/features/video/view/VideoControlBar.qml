pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pavlet.Ui
import Pavlet.Video

/// Play and pause, the timeline with a marker for each cue point, the time, mute and fullscreen.
Rectangle {
    id: bar

    required property VideoPlayer player

    color: Theme.strongText

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.space4
        anchors.rightMargin: Theme.space4
        spacing: Theme.space4

        Button {
            objectName: "videoPlayButton"
            Layout.preferredHeight: bar.height
            Layout.preferredWidth: Theme.touchTarget
            iconName: bar.player.playing ? "pause" : "play_arrow"
            styleName: "icon inverse"

            onClicked: bar.player.togglePlay()
        }

        VideoTimeline {
            id: timeline

            objectName: "videoTimeline"
            Layout.fillHeight: true
            Layout.fillWidth: true
            // The thumb at either end, and the reach of a press around it, lie beyond the track.
            Layout.leftMargin: timeline.reach
            Layout.rightMargin: timeline.reach
            player: bar.player

            readonly property real share: bar.player.duration > 0 ? bar.player.position / bar.player.duration : 0

            Rectangle {
                id: track

                anchors.verticalCenter: parent.verticalCenter
                color: Theme.alpha("white", 0.3)
                height: Theme.space4
                radius: height / 2
                width: parent.width

                Rectangle {
                    color: Theme.accent
                    height: parent.height
                    radius: parent.radius
                    width: parent.width * Math.min(1, timeline.share)
                }
            }

            Rectangle {
                objectName: "videoThumb"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textOnAccent
                height: Theme.space16
                radius: height / 2
                visible: bar.player.duration > 0
                width: height
                x: track.width * Math.min(1, timeline.share) - width / 2
                z: 1
            }

            // The timeline takes the markers' touches itself, so that a drag that starts on one still moves the thumb.
            Repeater {
                model: bar.player.cueMarkers

                delegate: Item {
                    id: marker

                    required property int modelData

                    objectName: "cueMarker"
                    height: timeline.height
                    visible: bar.player.duration > 0
                    width: Theme.space16
                    x: timeline.width * marker.modelData / bar.player.duration - width / 2

                    // A notch across the track, so that it is not taken for the thumb.
                    Rectangle {
                        anchors.centerIn: parent
                        color: Theme.tint
                        height: Theme.space16
                        radius: width / 2
                        width: Theme.space4
                    }
                }
            }
        }

        Label {
            objectName: "videoTime"
            styleName: "caption inverse"
            text: bar.player.timeText
        }

        Button {
            objectName: "videoMuteButton"
            Layout.preferredHeight: bar.height
            Layout.preferredWidth: Theme.touchTarget
            iconName: bar.player.muted ? "volume_off" : "volume_up"
            styleName: "icon inverse"

            onClicked: bar.player.setMuted(!bar.player.muted)
        }

        Button {
            objectName: "videoFullScreenButton"
            Layout.preferredHeight: bar.height
            Layout.preferredWidth: Theme.touchTarget
            iconName: bar.player.fullScreen ? "fullscreen_exit" : "fullscreen"
            styleName: "icon inverse"

            onClicked: bar.player.setFullScreen(!bar.player.fullScreen)
        }
    }
}
