pragma ComponentBehavior: Bound

import QtQuick
import Pavlet.Questionnaire

QuestionFrame {
    id: skin

    required property OptionsQuizesComponent view

    question: view

    Repeater {
        model: skin.view.choices

        QuestionnaireItemRenderer {
            choices: skin.view.choices
        }
    }
}
