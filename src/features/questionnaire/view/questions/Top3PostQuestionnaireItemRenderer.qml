import QtQuick
import QtQuick.Layouts
import Pavlet.Questionnaire
import Pavlet.Ui

/// One goal, with the slider on which it is rated.
Frame {
    id: row

    required property QuestionnaireSlider entry

    Layout.fillWidth: true
    border.color: Theme.rule
    color: Theme.page
    implicitHeight: sliderSkin.y + sliderSkin.height + Theme.space8
    radius: Theme.controlRadius

    Label {
        id: goal

        objectName: "goalLabel"
        anchors.left: sliderSkin.left
        anchors.right: notAnswer.left
        anchors.rightMargin: Theme.space16
        styleName: "strong"
        text: row.entry.label
        wrapMode: Text.Wrap
        y: 14
    }

    NotAnswerCheckBox {
        id: notAnswer

        anchors.right: sliderSkin.right
        slider: row.entry
        y: Theme.space4
    }

    QuestionnaireSliderSkin {
        id: sliderSkin

        slider: row.entry
        width: row.width - 2 * x
        x: Theme.space16
        y: goal.y + goal.height + Theme.space8
    }
}
