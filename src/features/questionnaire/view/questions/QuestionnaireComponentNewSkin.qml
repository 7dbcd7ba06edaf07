import QtQuick
import QtQuick.Layouts
import Pavlet.Questionnaire
import Pavlet.Ui

QuestionFrame {
    id: skin

    required property QuestionnaireComponentNew view

    question: view

    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.space24
        opacity: skin.view.slider.thumbVisible || skin.view.slider.notAnswered ? 0 : 1
        styleName: "caption accent"
        text: qsTrId("TQ_SliderHint")
    }

    QuestionnaireSliderSkin {
        Layout.fillWidth: true
        slider: skin.view.slider
    }

    NotAnswerCheckBox {
        Layout.topMargin: Theme.space32
        slider: skin.view.slider
    }
}
