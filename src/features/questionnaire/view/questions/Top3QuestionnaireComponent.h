#pragma once

#include "features/questionnaire/view/questions/BaseQuizesComponent.h"
#include "features/questionnaire/view/questions/ChoiceList.h"
#include "features/questionnaire/view/questions/QuestionnaireSlider.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"
#include "ui/view/ObjectList.h"

/// The goals question: the trainee ticks up to three goals and may write one more, or after the training rates each
/// on a slider.
class Top3QuestionnaireComponent : public BaseQuizesComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(bool rating READ isNewPostQuestionnaire CONSTANT)
    // One of the two lists is empty.
    Q_PROPERTY(ChoiceList *choices READ choices CONSTANT)
    Q_PROPERTY(ObjectList *ratings READ ratings CONSTANT)

public:
    explicit Top3QuestionnaireComponent(std::shared_ptr<QuestionnaireQuestionVO> question, QObject *parent = nullptr);

    bool isNextEnabled() const override;
    bool hasNothingToAsk() const override { return isNewPostQuestionnaire() && m_question->options.isEmpty(); }
    QList<QuestionnaireDataVO> getData() const override;

    Q_INVOKABLE void setFreeText(const QString &text);

    bool isNewPostQuestionnaire() const;
    ChoiceList *choices() { return &m_choices; }
    ObjectList *ratings() { return &m_ratings; }

private:
    void addRating(qsizetype index);
    void choose(int index, bool selected);
    void refreshChoices();
    qsizetype selectedCount() const;

    std::shared_ptr<QuestionnaireQuestionVO> m_question;
    QString m_freeText;
    ChoiceList m_choices{this};
    ObjectList m_ratings{this};
};
