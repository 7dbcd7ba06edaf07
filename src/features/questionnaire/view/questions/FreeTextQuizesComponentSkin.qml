import QtQuick
import Pavlet.Questionnaire

QuestionFrame {
    id: skin

    required property FreeTextQuizesComponent view

    question: view

    data: TapHandler {
        onTapped: box.takeFocus()
    }

    AnswerBox {
        id: box

        implicitHeight: 200
        placeholderText: qsTrId("QuizAnswerPrompt")
        text: skin.view.answerText

        onTextChanged: skin.view.answerText = text
    }
}
