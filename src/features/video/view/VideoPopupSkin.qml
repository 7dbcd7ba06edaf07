import QtQuick
import Pavlet.Ui
import Pavlet.Video

/// The video's title and close button above the player; in fullscreen the player alone fills the screen.
Rectangle {
    id: skin

    required property VideoPopup popup
    readonly property VideoPlayer player: popup.videoPlayer
    readonly property bool full: player.fullScreen
    readonly property bool hasPicture: player.videoRect.width > 0
    readonly property size stage: hasPicture ? player.size : popup.defaultSize

    color: full ? Theme.page : Theme.dialog
    implicitHeight: full ? stage.height : popup.playerTop + stage.height + Theme.dialogPadding
    implicitWidth: full ? stage.width : stage.width + 2 * Theme.dialogPadding
    radius: full ? 0 : Theme.tileRadius
    visible: popup.shown

    Label {
        objectName: "videoTitle"
        anchors.left: parent.left
        anchors.leftMargin: Theme.dialogPadding
        anchors.right: closeButton.left
        anchors.verticalCenter: closeButton.verticalCenter
        elide: Text.ElideRight
        styleName: "title"
        text: skin.popup.title
        visible: !skin.full
    }

    Button {
        id: closeButton

        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.space8
        iconName: "close"
        styleName: "icon"
        visible: !skin.full
        y: (skin.popup.playerTop - height) / 2

        onClicked: skin.popup.close()
    }

    VideoPlayerSkin {
        objectName: "videoPlayer"
        player: skin.player
        visible: skin.hasPicture
        x: skin.full ? 0 : Theme.dialogPadding
        y: skin.full ? 0 : skin.popup.playerTop
    }

    Rectangle {
        objectName: "videoProblemOverlay"
        color: Theme.alpha("black", 0.6)
        height: skin.player.videoRect.height
        visible: skin.hasPicture && skin.popup.problem !== ""
        width: skin.player.videoRect.width
        x: skin.full ? skin.player.videoRect.x : Theme.dialogPadding
        y: skin.full ? skin.player.videoRect.y : skin.popup.playerTop

        Label {
            anchors.centerIn: parent
            styleName: "inverse"
            text: skin.popup.problem
        }
    }

    // Dark like a picture while the video loads; a video that cannot be had is no picture, and says so as a page does.
    Frame {
        readonly property bool failed: skin.popup.problem !== ""

        border.color: failed ? Theme.rule : color
        color: failed ? Theme.page : Theme.strongText
        height: skin.stage.height
        radius: Theme.controlRadius
        visible: !skin.hasPicture
        width: skin.stage.width
        x: Theme.dialogPadding
        y: skin.popup.playerTop

        EmptyState {
            objectName: "videoProblem"
            anchors.centerIn: parent
            icon: "videocam_off"
            text: skin.popup.problem
            visible: parent.failed
            width: parent.width - 2 * Theme.pageMargin
        }

        ActivityIndicator {
            anchors.centerIn: parent
            color: Theme.textOnAccent
            height: Theme.touchTarget
            visible: !parent.failed
            width: Theme.touchTarget
        }
    }
}
