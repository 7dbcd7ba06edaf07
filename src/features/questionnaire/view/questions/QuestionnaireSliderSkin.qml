import QtQuick
import Pavlet.Questionnaire
import Pavlet.Ui

/// The track with its thumb, and the three texts of the scale below it.
Item {
    id: skin

    required property QuestionnaireSlider slider

    implicitHeight: track.height + mid.implicitHeight
    opacity: enabled ? 1 : Theme.disabledOpacity

    MouseArea {
        id: track

        objectName: "slider"
        // A drag to the side is the slider's own; one up or down is left to the scroller.
        drag.axis: Drag.XAxis
        height: Theme.touchTarget
        width: parent.width

        drag.target: Item {}

        onClicked: mouse => skin.slider.tapAt(mouse.x, width)
        onPositionChanged: mouse => drag.active && skin.slider.dragTo(mouse.x, width)

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.rule
            height: Theme.space8
            radius: height / 2
            width: parent.width

            Rectangle {
                color: Theme.accent
                height: parent.height
                radius: parent.radius
                visible: thumb.visible
                width: thumb.x + thumb.width / 2
            }
        }

        Rectangle {
            id: thumb

            objectName: "thumb"
            anchors.verticalCenter: parent.verticalCenter
            border.color: Theme.page
            border.width: 3
            color: track.pressed ? Theme.deepAccent : Theme.accent
            height: width
            radius: width / 2
            visible: skin.slider.thumbVisible
            width: skin.slider.thumbWidth
            x: skin.slider.position * (parent.width - width)
        }
    }

    Label {
        styleName: "caption"
        text: skin.slider.scaleLabels[0]
        width: mid.width
        y: mid.y
    }

    Label {
        id: mid

        objectName: "mid"
        horizontalAlignment: Text.AlignHCenter
        styleName: "caption"
        text: skin.slider.scaleLabels[1]
        width: skin.width / 3
        x: width
        y: track.height
    }

    Label {
        horizontalAlignment: Text.AlignRight
        styleName: "caption"
        text: skin.slider.scaleLabels[2]
        width: mid.width
        x: 2 * width
        y: mid.y
    }
}
