#include "features/questionnaire/RegisterQuestionnaire.h"

#include "features/questionnaire/business/QuestionnaireCommands.h"

void registerQuestionnaire()
{
    registerQuestionnaireCommands();
}
