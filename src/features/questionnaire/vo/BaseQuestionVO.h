#pragma once

#include "base/reflections/BaseVO.h"

#include <memory>

/// One question of a quiz or of the treatment questionnaire.
struct BaseQuestionVO : BaseVO
{
    static std::shared_ptr<BaseQuestionVO> getItemType(const Value &raw);

    int questionId = 0;
    QString question;
    /// Only carried: the keys that a record has decide its kind.
    QString questionType = "options";

    const Properties &properties() const override;
    QString toString() const override { return QString::number(questionId); }
};

/// The questions of a quiz are shared with the resource that they belong to, which so keeps what has been answered.
using QuestionList = QList<std::shared_ptr<BaseQuestionVO>>;
