/*
 * Writes the text through to the shared question as it changes, so a view made later for the same
 * question starts from it. The question's id is kept apart, because saveData needs it even when
 * the cast has left m_question null.
 */
#include "features/questionnaire/view/questions/FreeTextQuizesComponent.h"

FreeTextQuizesComponent::FreeTextQuizesComponent(const std::shared_ptr<BaseQuestionVO> &question, QObject *parent)
    : BaseQuizesComponent(question->question, {}, parent)
    , m_questionId(question->questionId)
    , m_question(std::dynamic_pointer_cast<FreeTextQuestionVO>(question))
{
    if (m_question)
        setAnswerText(m_question->answer);
}

void FreeTextQuizesComponent::saveData(IQuizController &controller, const Handlers<Value> &handlers) const
{
    controller.freeTextQuestionAnswer(m_questionId, m_answerText, handlers);
}

void FreeTextQuizesComponent::setAnswerText(const QString &text)
{
    // Stops a QML binding that writes the same text back from raising the signals again.
    if (text == m_answerText)
        return;
    m_answerText = text;
    if (m_question)
        m_question->answer = text;
    emit answerTextChanged();
    emit questionDataChanged(!text.isEmpty());
}
