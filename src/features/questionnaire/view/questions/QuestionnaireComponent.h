/*
 * Binds one questionnaire question to a ChoiceList and keeps the chosen option in the question.
 * Every tap passes through select and then refresh, so the rows never run ahead of the question.
 */
#pragma once

#include "features/questionnaire/view/questions/BaseQuizesComponent.h"
#include "features/questionnaire/view/questions/ChoiceList.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"

/// A question of the treatment questionnaire that takes one value of its scale.
class QuestionnaireComponent : public BaseQuizesComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(ChoiceList *choices READ choices CONSTANT)

public:
    explicit QuestionnaireComponent(std::shared_ptr<QuestionnaireQuestionVO> question, QObject *parent = nullptr);

    QList<QuestionnaireDataVO> getData() const override;

    ChoiceList *choices() { return &m_choices; }

private:
    // Needs an index that exists in the question's options; ChoiceList::toggle has checked it
    // against the rows made from them.
    void select(int index, bool selected);
    void refresh();

    std::shared_ptr<QuestionnaireQuestionVO> m_question;
    ChoiceList m_choices{this};
};
