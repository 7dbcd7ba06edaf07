/*
 * Works straight on the options of the shared question: a tap changes one option, and all rows are
 * then rebuilt from the question. The ticks therefore live in the question and not in this view,
 * and saveData sends the indexes that the question itself works out.
 */
#include "features/questionnaire/view/questions/OptionsQuizesComponent.h"

// The base is built first, so the question's text is read before the pointer is moved into
// m_question.
OptionsQuizesComponent::OptionsQuizesComponent(std::shared_ptr<OptionsQuestionVO> question, QObject *parent)
    : BaseQuizesComponent(question->question, {}, parent)
    , m_question(std::move(question))
{
    connect(&m_choices, &ChoiceList::selectionChange, this, &OptionsQuizesComponent::select);
    // A tap on the mark of an earlier choice makes it a choice of this attempt.
    connect(&m_choices, &ChoiceList::oldValueTapped, this, [this](int index) { select(index, true); });
    refresh();
}

void OptionsQuizesComponent::saveData(IQuizController &controller, const Handlers<Value> &handlers) const
{
    controller.optionsQuestionAnswer(m_question->questionId, m_question->chosenIndexes(), handlers);
}

void OptionsQuizesComponent::select(int index, bool selected)
{
    OptionVO &option = m_question->options[index];
    option.selected = selected;
    // Once touched, ticked or unticked, the option no longer carries the earlier mark.
    option.oldSelection = false;
    refresh();
}

void OptionsQuizesComponent::refresh()
{
    QList<ChoiceList::Row> rows;
    for (const OptionVO &option : std::as_const(m_question->options))
        rows.append({.label = option.text, .selected = option.isChosen(), .oldSelection = option.oldSelection});
    m_choices.setRows(rows);
}
