/*
 * Ties the questionnaire's three commands to the server delegate, each with the function that
 * shapes its data. The two queries turn the raw reply into value objects, while the sending
 * command switches the model to the login panel and turns value objects into records.
 */
#include "features/questionnaire/business/QuestionnaireCommands.h"

#include "session/business/Commands.h"
#include "session/model/MainModel.h"

namespace {

QList<QuestionnaireQuestionVO> readQuestions(const Value &answer)
{
    // init() runs on the list's own elements, hence the reference below; with copies the returned
    // questions would lack it.
    auto questions = BaseVO::createArray<QuestionnaireQuestionVO>(answer);
    for (QuestionnaireQuestionVO &question : questions)
        question.init();
    return questions;
}

QuestionnaireAnswerVO readAnswers(const Value &answer)
{
    QuestionnaireAnswerVO history;
    history.setData(answer);
    return history;
}

void sendAnswers(const MainDelegate &delegate, const QList<QuestionnaireDataVO> &answers)
{
    // The training that follows a questionnaire ends on the login screen, wherever it was started from.
    MainModel::instance()->setNavigationPanelVisible(false);
    MainModel::instance()->setShowLoginPanel(true);

    ValueList rows;
    for (const QuestionnaireDataVO &answer : answers)
        rows.append(answer.toRecord());
    delegate.setAldovaQuestionnaireAnswer(rows);
}

} // namespace

void registerQuestionnaireCommands()
{
    using namespace CommandEvent;
    Commands::addRemote(GET_QUESTIONNAIRE, &MainDelegate::getQuestionnaire, {}, readQuestions);
    Commands::addRemote(GET_QUESTIONNAIRE_ANSWERS, &MainDelegate::getQuestionnaireAnswers, {}, readAnswers);
    Commands::addRemote(SET_ALDOVA_QUESTIONNAIRE_ANSWER, sendAnswers, {.quiet = true, .showPopup = false});
}
