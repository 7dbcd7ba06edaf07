pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Questionnaire

QuestionFrame {
    id: skin

    required property Top3QuestionnaireComponent view

    question: view

    Repeater {
        model: skin.view.choices

        QuestionnaireItemRenderer {
            choices: skin.view.choices
        }
    }

    Repeater {
        model: skin.view.ratings

        Top3PostQuestionnaireItemRenderer {}
    }

    AnswerBox {
        objectName: "freeText"
        implicitHeight: 80
        placeholderText: qsTrId("TQ_OwnGoalPrompt")
        visible: !skin.view.rating

        onTextChanged: skin.view.setFreeText(text)
    }
}
