#include "features/questionnaire/vo/BaseQuestionVO.h"

const Properties &BaseQuestionVO::properties() const
{
    static const Properties table{
        {"questionId", &BaseQuestionVO::questionId},
        {"question", &BaseQuestionVO::question},
        {"questionType", &BaseQuestionVO::questionType},
    };
    return table;
}
