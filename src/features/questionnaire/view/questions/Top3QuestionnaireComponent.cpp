/*
 * Shows a list of goals in one of two ways, settled by the question when the view is made. After
 * the training, a percentage question gets a slider for each goal; otherwise the goals are rows to
 * tick. Both ways write into the goals of the shared question, where selected means ticked or
 * answered, and isNextEnabled and getData read them there.
 */
#include "features/questionnaire/view/questions/Top3QuestionnaireComponent.h"

#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"

#include <algorithm>

namespace {

// Ticking stops at this number, and a percentage question needs exactly this many unless free text
// is given.
constexpr int GOALS_TO_CHOOSE = 3;

} // namespace

Top3QuestionnaireComponent::Top3QuestionnaireComponent(std::shared_ptr<QuestionnaireQuestionVO> question,
                                                       QObject *parent)
    : BaseQuizesComponent(question->groupLabel(), {}, parent)
    , m_question(std::move(question))
{
    if (isNewPostQuestionnaire()) {
        for (qsizetype index = 0; index < m_question->options.size(); ++index)
            addRating(index);
    } else {
        connect(&m_choices, &ChoiceList::selectionChange, this, &Top3QuestionnaireComponent::choose);
        refreshChoices();
    }
}

bool Top3QuestionnaireComponent::isNewPostQuestionnaire() const
{
    return m_question->isPercentage() && m_question->sequence == QuestionnaireQuestionVO::SEQUENCE_POST;
}

bool Top3QuestionnaireComponent::isNextEnabled() const
{
    // Each goal needs a rating or a refusal. An empty list passes at once, as 0 equals 0.
    if (isNewPostQuestionnaire())
        return selectedCount() == m_question->options.size();
    // Without percentages the question may be left with nothing ticked. With them, three ticks or
    // any free text will do.
    return !m_question->isPercentage() || !m_freeText.isEmpty() || selectedCount() == GOALS_TO_CHOOSE;
}

QList<QuestionnaireDataVO> Top3QuestionnaireComponent::getData() const
{
    QList<QuestionnaireDataVO> answers;
    for (const QuestionnaireQuestionVO &goal : std::as_const(m_question->options)) {
        // A ticked goal is sent as 1. A rated one is sent with its value, which is
        // PREFER_NOT_TO_ANSWER if the box was used.
        if (goal.selected)
            answers.append({double(goal.treatmentdatatypeid), isNewPostQuestionnaire() ? goal.value : 1});
    }
    if (!m_freeText.isEmpty())
        answers.append({QuestionnaireAnswerVO::TQ_FREE_TEXT_ANSWER, m_freeText});
    return answers;
}

void Top3QuestionnaireComponent::setFreeText(const QString &text)
{
    m_freeText = text;
    emit questionDataChanged(isNextEnabled());
}

void Top3QuestionnaireComponent::addRating(qsizetype index)
{
    const QuestionnaireQuestionVO &offered = m_question->options.at(index);
    auto *slider = new QuestionnaireSlider(offered, {offered.treatmentdatatypegroupid}, this);
    // The goal is looked up by index on each change, since a reference into the list would dangle
    // if the list moved its elements. The index stays right as long as goals are neither added nor
    // removed.
    connect(slider, &QuestionnaireSlider::selectionChange, this, [this, slider, index] {
        QuestionnaireQuestionVO &goal = m_question->options[index];
        goal.selected = slider->answer().has_value();
        // The fallback is not sent, because a goal without an answer is unselected and getData
        // passes over it.
        goal.value = slider->answer().value_or(QuestionnaireAnswerVO::PREFER_NOT_TO_ANSWER);
        emit questionDataChanged(isNextEnabled());
    });
    m_ratings.append(slider);
}

void Top3QuestionnaireComponent::choose(int index, bool selected)
{
    m_question->options[index].selected = selected;
    // Keeps the ticks from passing three: with three of five goals ticked, the other two become
    // unusable and ChoiceList::toggle ignores them. Ticked goals stay usable, so one can be
    // unticked, which frees the rest again.
    const bool full = selectedCount() == GOALS_TO_CHOOSE;
    for (QuestionnaireQuestionVO &goal : m_question->options)
        goal.enabled = goal.selected || !full;
    refreshChoices();
    emit questionDataChanged(isNextEnabled());
}

void Top3QuestionnaireComponent::refreshChoices()
{
    QList<ChoiceList::Row> rows;
    for (const QuestionnaireQuestionVO &goal : std::as_const(m_question->options))
        rows.append({.label = goal.label(), .selected = goal.selected, .usable = goal.enabled});
    m_choices.setRows(rows);
}

qsizetype Top3QuestionnaireComponent::selectedCount() const
{
    return std::ranges::count(m_question->options, true, &QuestionnaireQuestionVO::selected);
}
