/*
 * Registers the questionnaire's server commands and the two dialog types with PopupFactory, so it
 * has to run before either of them is used.
 */
#include "features/questionnaire/RegisterQuestionnaire.h"

#include "features/questionnaire/business/QuestionnaireCommands.h"
#include "features/questionnaire/view/CorrectAnswersPopup.h"
#include "features/questionnaire/view/QuizesPopup.h"
#include "ui/popup/PopupFactory.h"

void registerQuestionnaire()
{
    registerQuestionnaireCommands();
    PopupFactory::instance()->registerPopup(PopupTypes::QUIZ_POPUP);
    PopupFactory::instance()->registerPopup(PopupTypes::CORRECT_ANSWERS_POPUP);
}
