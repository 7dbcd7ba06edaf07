import QtQuick
import Pavlet.Ui

/// One question of an answer grid: its text, and the answers before and after the training on the scale.
Item {
    id: row

    required property var modelData
    /// The question's width, and the place and length of the scale right of it.
    required property int titleWidth
    required property int scaleX
    required property int scaleWidth

    implicitHeight: Math.max(question.implicitHeight, scale.visible ? scale.implicitHeight : notAnswered.implicitHeight)
                    + Theme.space16
    width: parent?.width ?? 0

    Label {
        id: question

        objectName: "answerQuestion"
        text: row.modelData.question
        width: row.titleWidth
        wrapMode: Text.Wrap
        y: Theme.space8
    }

    LineScale {
        id: scale

        objectName: "answerScale"
        anchors.verticalCenter: question.verticalCenter
        isChange: row.modelData.isChange ?? false
        lineVisible: false
        max: row.modelData.to ?? 0
        min: row.modelData.from ?? 0
        values: row.modelData.marks ?? []
        visible: row.modelData.preferNotToAnswer === undefined
        width: row.scaleWidth
        x: row.scaleX
    }

    Label {
        id: notAnswered

        objectName: "preferNotToAnswer"
        anchors.verticalCenter: question.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        styleName: "quiet"
        text: row.modelData.preferNotToAnswer ?? ""
        visible: !scale.visible
        width: row.width - x
        x: scale.x
    }

    Frame {
        anchors.bottom: parent.bottom
        color: Theme.rule
        height: 1
        width: parent.width
    }
}
