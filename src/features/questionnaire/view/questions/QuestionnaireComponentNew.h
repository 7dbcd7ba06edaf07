/*
 * Keeps the id of the question and a slider built from it, but not the question itself. The answer
 * thus lives in the slider and goes with this view.
 */
#pragma once

#include "features/questionnaire/view/questions/BaseQuizesComponent.h"
#include "features/questionnaire/view/questions/QuestionnaireSlider.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"

/// A question of the treatment questionnaire that is answered on a slider.
class QuestionnaireComponentNew : public BaseQuizesComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QuestionnaireSlider *slider READ slider CONSTANT)

public:
    explicit QuestionnaireComponentNew(const std::shared_ptr<QuestionnaireQuestionVO> &question,
                                       QObject *parent = nullptr);

    QList<QuestionnaireDataVO> getData() const override;

    QuestionnaireSlider *slider() { return &m_slider; }

private:
    int m_questionId;
    // Initialised with this view as its parent; being a member, it is destroyed before the base
    // could delete it as a child.
    QuestionnaireSlider m_slider;
};
