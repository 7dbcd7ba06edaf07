#pragma once

#include "features/questionnaire/view/questions/BaseQuizesComponent.h"
#include "features/questionnaire/vo/QuizQuestions.h"

/// A question of a quiz that is answered in words, starting from the earlier answer.
class FreeTextQuizesComponent : public BaseQuizesComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString answerText READ answerText WRITE setAnswerText NOTIFY answerTextChanged)

public:
    /// Also takes a question of no known kind, whose answer is then kept nowhere and scores nothing.
    explicit FreeTextQuizesComponent(const std::shared_ptr<BaseQuestionVO> &question, QObject *parent = nullptr);

    bool isNextEnabled() const override { return !m_answerText.isEmpty(); }
    void saveData(IQuizController &controller, const Handlers<Value> &handlers) const override;
    bool isCorrect() const override { return m_question != nullptr; }

    QString answerText() const { return m_answerText; }
    void setAnswerText(const QString &text);

signals:
    void answerTextChanged();

private:
    int m_questionId;
    std::shared_ptr<FreeTextQuestionVO> m_question;
    QString m_answerText;
};
