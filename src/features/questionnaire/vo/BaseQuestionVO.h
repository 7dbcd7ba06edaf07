#pragma once

#include "base/reflections/BaseVO.h"

/// One question of a quiz or of the treatment questionnaire.
struct BaseQuestionVO : BaseVO
{
    int questionId = 0;
    QString question;
    /// Only carried: the keys that a record has decide its kind.
    QString questionType = "options";

    const Properties &properties() const override;
    QString toString() const override { return QString::number(questionId); }
};
