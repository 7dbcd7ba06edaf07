import QtQuick
import Pavlet.Ui

/// One question of an answer grid: its text, and the answers before and after the training on the scale.
Item {
    id: row

    required property var modelData
    readonly property int titleWidth: 250
    /// Right of the scale, for half a scale title and the width of a bar, which stands right of its value.
    readonly property int titleRoom: 46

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
        width: row.width - x - row.titleRoom
        x: row.titleWidth + Theme.space16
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
