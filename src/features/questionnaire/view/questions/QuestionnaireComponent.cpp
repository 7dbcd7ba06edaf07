/*
 * Offers the values of a scale as rows of which one can be ticked. A tap rewrites the selection in
 * the shared question, rebuilds the rows and reports whether there is now an answer; getData later
 * reads the answer back from the question.
 */
#include "features/questionnaire/view/questions/QuestionnaireComponent.h"

QuestionnaireComponent::QuestionnaireComponent(std::shared_ptr<QuestionnaireQuestionVO> question, QObject *parent)
    : BaseQuizesComponent(question->label(), question->groupLabel(), parent)
    , m_question(std::move(question))
{
    connect(&m_choices, &ChoiceList::selectionChange, this, &QuestionnaireComponent::select);
    refresh();
}

QList<QuestionnaireDataVO> QuestionnaireComponent::getData() const
{
    for (const QuestionnaireOptionVO &option : std::as_const(m_question->answersOptions)) {
        if (option.selected)
            return {{double(m_question->treatmentdatatypeid), option.value}};
    }
    // No entry at all stands for an unanswered question.
    return {};
}

void QuestionnaireComponent::select(int index, bool selected)
{
    const int value = m_question->answersOptions.at(index).value;
    // Options are matched by value, not by index. With values 0, 1 and 2, ticking the second row
    // leaves 1 selected and clears 0 and 2. Unticking passes false, which clears them all.
    for (QuestionnaireOptionVO &option : m_question->answersOptions)
        option.selected = selected && option.value == value;
    refresh();
    emit questionDataChanged(selected);
}

void QuestionnaireComponent::refresh()
{
    QList<ChoiceList::Row> rows;
    for (const QuestionnaireOptionVO &option : std::as_const(m_question->answersOptions))
        rows.append({.label = option.text, .selected = option.selected});
    m_choices.setRows(rows);
}
