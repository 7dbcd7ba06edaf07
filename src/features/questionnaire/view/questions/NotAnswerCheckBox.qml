import QtQuick
import Pavlet.Questionnaire
import Pavlet.Ui

/// The way past a slider for those who prefer not to answer.
CheckBox {
    required property QuestionnaireSlider slider

    objectName: "notAnswerCheckBox"
    checkable: false
    checked: slider.notAnswered
    text: qsTrId("TQ_NotAnswerCaption")
    textColor: Theme.text

    onClicked: slider.toggleNotAnswered()
}
