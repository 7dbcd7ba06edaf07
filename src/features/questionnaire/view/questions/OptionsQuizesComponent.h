/*
 * Ties a shared options question to a ChoiceList that QML shows. Signals of the list lead to
 * select, which changes the question, and refresh brings the list back in line with it.
 */
#pragma once

#include "features/questionnaire/view/questions/BaseQuizesComponent.h"
#include "features/questionnaire/view/questions/ChoiceList.h"
#include "features/questionnaire/vo/QuizQuestions.h"

/// A multiple-choice question of a quiz, with the choices of an earlier attempt ticked.
class OptionsQuizesComponent : public BaseQuizesComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ChoiceList *choices READ choices CONSTANT)

public:
    explicit OptionsQuizesComponent(std::shared_ptr<OptionsQuestionVO> question, QObject *parent = nullptr);

    bool isNextEnabled() const override { return true; }
    void saveData(IQuizController &controller, const Handlers<Value> &handlers) const override;
    bool isCorrect() const override { return m_question->isCorrect(); }

    ChoiceList *choices() { return &m_choices; }

private:
    void select(int index, bool selected);
    void refresh();

    // Must not be null, as the constructor reads it at once.
    std::shared_ptr<OptionsQuestionVO> m_question;
    // Has a parent although it is a member: members go before the QObject base, so the list has
    // left its parent before that deletes its children.
    ChoiceList m_choices{this};
};
