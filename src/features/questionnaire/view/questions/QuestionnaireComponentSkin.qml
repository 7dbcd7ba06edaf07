pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Questionnaire

QuestionFrame {
    id: skin

    required property QuestionnaireComponent view

    question: view

    Repeater {
        model: skin.view.choices

        QuestionnaireItemRenderer {
            choices: skin.view.choices
            round: true
        }
    }
}
