#pragma once

#include "features/questionnaire/vo/BaseQuestionVO.h"

/// One option of a multiple-choice question.
struct OptionVO
{
    QString text;
    bool selected = false;     ///< Chosen in this attempt.
    bool oldSelection = false; ///< Chosen in an earlier one, and not touched since.

    bool isChosen() const { return selected || oldSelection; }
};

/// A multiple-choice question of the resource centre.
struct OptionsQuestionVO : BaseQuestionVO
{
    QList<int> correctIndexes;
    QList<OptionVO> options;

    QList<int> chosenIndexes() const;
    /// Exactly the correct options are chosen. A correct index that names no option is ignored.
    bool isCorrect() const;

    const Properties &properties() const override;
};

/// A question of the resource centre that is answered in words.
struct FreeTextQuestionVO : BaseQuestionVO
{
    QString answer;
};

/// A quiz of the resource centre, as it is being taken.
struct QuestionnaireVO
{
    int resourceId = 0; ///< The quiz resource, or the video of a cue point.
    QuestionList questions;
    bool isCuePoint = false;
};
