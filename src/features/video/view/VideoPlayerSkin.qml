import QtQuick
import QtMultimedia
import Pavlet.Video

/// The picture, with the control bar under it.
Item {
    id: skin

    required property VideoPlayer player

    implicitHeight: player.size.height
    implicitWidth: player.size.width

    VideoOutput {
        id: output

        objectName: "videoOutput"
        fillMode: VideoOutput.PreserveAspectFit
        height: skin.player.videoRect.height
        width: skin.player.videoRect.width
        x: skin.player.videoRect.x
        y: skin.player.videoRect.y

        Component.onCompleted: skin.player.setVideoSink(output.videoSink)
        // Pictures must stop coming before the sink goes, as the window closes.
        Component.onDestruction: skin.player.setVideoSink(null)
    }

    VideoControlBar {
        objectName: "videoControlBar"
        anchors.bottom: parent.bottom
        height: skin.player.controlBarHeight
        player: skin.player
        visible: skin.player.videoRect.width > 0
        width: parent.width
    }
}
