/*
 * Wraps a QuestionnaireSlider as the view of one question. The slider holds the answer, and each
 * change of it is passed on as questionDataChanged; getData pairs the answer with the question's
 * id.
 */
#include "features/questionnaire/view/questions/QuestionnaireComponentNew.h"

#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"

namespace {

/// Some groups have no texts of their own, and borrow those of a related group.
QuestionnaireSlider::Labels labelsOf(int groupId)
{
    using Groups = QuestionnaireAnswerVO;
    switch (groupId) {
    case Groups::VJ_ADULTS_ATTENTION:
        return {Groups::VJ_KIDS_ATTENTION};
    case Groups::VJ_KIDS_MOTIVATION:
    case Groups::VJ_ADULTS_MOTIVATION:
        // These texts are stored under the scale points 1, 4 and 7 instead of the default 1, 50
        // and 100, so the keys asked for are those of group 14 with 1, 4 and 7.
        return {Groups::TQ_KIDS_MOTIVATION, {1, 4, 7}};
    default:
        return {groupId};
    }
}

} // namespace

QuestionnaireComponentNew::QuestionnaireComponentNew(const std::shared_ptr<QuestionnaireQuestionVO> &question,
                                                     QObject *parent)
    : BaseQuizesComponent(question->label(), question->groupLabel(), parent)
    , m_questionId(question->treatmentdatatypeid)
    , m_slider(*question, labelsOf(question->treatmentdatatypegroupid), this)
{
    // Preferring not to answer counts as an answer here, because answer() then holds
    // PREFER_NOT_TO_ANSWER. Clearing that box leaves none, and false is sent.
    connect(&m_slider, &QuestionnaireSlider::selectionChange, this,
            [this] { emit questionDataChanged(m_slider.answer().has_value()); });
}

QList<QuestionnaireDataVO> QuestionnaireComponentNew::getData() const
{
    if (const auto answer = m_slider.answer())
        return {{double(m_questionId), *answer}};
    return {};
}
