#pragma once

#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "features/questionnaire/vo/QuestionnaireDataVO.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"
#include "session/business/EventType.h"

namespace CommandEvent {

/// The questions that are due for the logged-in trainee, in the server's order.
inline constexpr EventType<NoData, QList<QuestionnaireQuestionVO>> GET_QUESTIONNAIRE{"GET_QUESTIONNAIRE"};
/// Takes the trainee's user name.
inline constexpr EventType<QString, QuestionnaireAnswerVO> GET_QUESTIONNAIRE_ANSWERS{"GET_QUESTIONNAIRE_ANSWERS"};
/// Gives the server's result code; 101 means stored. The caller reports a failure itself.
inline constexpr EventType<QList<QuestionnaireDataVO>, Value> SET_ALDOVA_QUESTIONNAIRE_ANSWER{
    "SET_ALDOVA_QUESTIONNAIRE_ANSWER"};

} // namespace CommandEvent

void registerQuestionnaireCommands();
