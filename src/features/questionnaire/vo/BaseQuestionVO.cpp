/*
 * Chooses the class of a question from the keys of its raw record, and names the fields that all
 * questions share. The new object still has its default values; the record is only probed for
 * keys.
 */
#include "features/questionnaire/vo/BaseQuestionVO.h"

#include "features/questionnaire/vo/QuizQuestions.h"

std::shared_ptr<BaseQuestionVO> BaseQuestionVO::getItemType(const Value &raw)
{
    // Checked first, so a record without an id becomes a plain question even if it has options.
    if (!raw.contains("questionId"))
        return std::make_shared<BaseQuestionVO>();
    if (raw.contains("options"))
        return std::make_shared<OptionsQuestionVO>();
    return std::make_shared<FreeTextQuestionVO>();
}

const Properties &BaseQuestionVO::properties() const
{
    static const Properties table{
        {"questionId", &BaseQuestionVO::questionId},
        {"question", &BaseQuestionVO::question},
        {"questionType", &BaseQuestionVO::questionType},
    };
    return table;
}
