/*
 * Sorts the server's rows into occasions, then scores and compares them. setData does the
 * grouping, notes which attention and motivation groups are in use, and works out the status last.
 * The other results are computed on request from the first occasion as "before" and the last as
 * "after", and these come back empty until the status allows them. Scores, comparisons and goals
 * therefore depend on setData having run.
 */
#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"

#include "base/reflections/Ecma.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Self = QuestionnaireAnswerVO;

/// The groups of one questionnaire type.
struct Form
{
    int type;
    int attention;
    int motivation;
    int goals;
    bool goalsArePercentages;
};

constexpr std::array FORMS{
    Form{Self::TQ_TYPE_KID, Self::TQ_KIDS_ATTENTION, Self::TQ_KIDS_MOTIVATION, Self::TQ_KIDS_GOALS, false},
    Form{Self::TQ_TYPE_ADULT, Self::TQ_ADULTS_ATTENTION, Self::TQ_ADULTS_MOTIVATION, Self::TQ_ADULTS_GOALS, false},
    Form{Self::VJ_TYPE_KID, Self::VJ_KIDS_ATTENTION, Self::VJ_KIDS_MOTIVATION, Self::VJ_KIDS_GOALS, true},
    Form{Self::VJ_TYPE_ADULT, Self::VJ_ADULTS_ATTENTION, Self::VJ_ADULTS_MOTIVATION, Self::VJ_ADULTS_GOALS, true},
};

/// Questions that are worded the other way round, so that a low answer is the good one.
constexpr std::array REVERSED_ITEMS{316, 372, 564, 565, 566, 567, 571, 589, 590, 591, 592, 596};
// Ids for which shouldBeSkippedInPost says yes.
constexpr std::array SKIPPED_AFTER_TRAINING{319, 375, 394, 574, 599, 634};

template <typename Ids>
bool isAmong(int id, const Ids &ids)
{
    return std::ranges::find(ids, id) != ids.end();
}

// The member pointer picks the column to search: Form::attention with 66 finds the VJ kids' form.
// Returns null for a value that no form has; otherwise the pointer is into the constant table and
// stays valid.
const Form *formWith(int Form::*field, int value)
{
    const auto form = std::ranges::find(FORMS, value, field);
    return form == FORMS.end() ? nullptr : &*form;
}

Self::Thresholds thresholdsOf(const Self::Scale &scale)
{
    if (scale.from == 0 && scale.to == 4)
        return {Self::TQ_THRESHOLD_LOW_ADULTS, Self::TQ_THRESHOLD_HIGH_ADULTS};
    if (scale.from == 1 && scale.to == 7)
        return {Self::TQ_THRESHOLD_LOW, Self::TQ_THRESHOLD_HIGH};
    // Other scales split at 40 and 60 percent of their top end, so one that ends at 100 gives 40
    // and 60.
    return {scale.to * 0.4, scale.to * 0.6};
}

} // namespace

bool QuestionnaireAnswerVO::isGoalGroup(int groupId)
{
    return formWith(&Form::goals, groupId) != nullptr;
}

bool QuestionnaireAnswerVO::shouldBeSkippedInPost(int questionId)
{
    return isAmong(questionId, SKIPPED_AFTER_TRAINING);
}

bool QuestionnaireAnswerVO::Occasion::isMidTraining() const
{
    // Needs at least one answer, which holds because setData adds a row to an occasion as soon as
    // it creates it. The first row, the one with the lowest question id, speaks for the whole
    // occasion.
    const int group = answers.first().groupId;
    return group == TQ_MID_TRAINING_MOTIVATION || group == VJ_MID_TRAINING_MOTIVATION;
}

void QuestionnaireAnswerVO::setData(const Value &rows)
{
    QList<Row> sorted;
    for (const Value &raw : rows.elements()) {
        if (raw.isRecord())
            sorted.append(readRow(raw));
    }
    // Rows of one occasion must be neighbours for the grouping below, which compares a row with
    // the last occasion alone. The sort is stable, so rows that share both ids keep the server's
    // order.
    std::ranges::stable_sort(sorted, {}, [](const Row &row) { return std::pair(row.occasionId, row.questionId); });

    *this = {};
    for (const Row &row : std::as_const(sorted)) {
        // Rows of occasions 12, 9 and 12 arrive here as 9, 12, 12 and make two occasions, with
        // orders 1 and 2.
        if (m_occasions.isEmpty() || m_occasions.last().id != row.occasionId)
            m_occasions.append({.id = row.occasionId, .order = static_cast<int>(m_occasions.size()) + 1});
        m_occasions.last().answers.append(row);
        takeGroupOf(row);
    }
    // Must follow the loop, as it counts the finished occasions.
    m_status = workOutStatus();
}

QuestionnaireAnswerVO::Row QuestionnaireAnswerVO::readRow(const Value &raw)
{
    // NaN has no place in an order.
    const double occasion = raw["occasionid"].toNumber();
    // The group may come under either of two keys; the second is read when the first is null.
    const Value &group = raw["treatmentdatagroupid"];
    return {.occasionId = std::isnan(occasion) ? 0 : occasion,
            .questionId = raw["treatmentdatatypeid"].toInt(),
            .groupId = (group.isNull() ? raw["treatmentdatatypegroupid"] : group).toInt(),
            .value = raw["dataint"].toInt(),
            .text = raw["datastring"].toString(),
            .scale = {raw["minvalue"].toInt(), raw["maxvalue"].toInt()}};
}

/// The first row of each kind decides.
void QuestionnaireAnswerVO::takeGroupOf(const Row &row)
{
    // Zero marks a type or group as not yet set, which is why setData clears the object before it
    // reads. Rows of goal or mid-training groups match neither column and leave everything as it
    // was.
    const auto take = [&](int Form::*kind, Group &group) {
        const Form *form = formWith(kind, row.groupId);
        if (form && m_type == 0)
            m_type = form->type;
        if (form && group.id == 0)
            group = {row.groupId, row.scale};
    };
    take(&Form::attention, m_attention);
    take(&Form::motivation, m_motivation);
}

QuestionnaireAnswerVO::Status QuestionnaireAnswerVO::workOutStatus() const
{
    // Mid-training checks do not count as full occasions. One full occasion and one check give
    // MID_TRAINING, two full ones give AFTER with or without checks, and checks alone give NONE.
    const auto checkpoints = std::ranges::count_if(m_occasions, &Occasion::isMidTraining);
    const auto fullOccasions = m_occasions.size() - checkpoints;
    if (fullOccasions == 0)
        return TQ_ANSWER_STATUS_NONE;
    if (fullOccasions > 1)
        return TQ_ANSWER_STATUS_AFTER;
    return checkpoints > 0 ? TQ_ANSWER_STATUS_MID_TRAINING : TQ_ANSWER_STATUS_BEFORE;
}

std::optional<int> QuestionnaireAnswerVO::answerAfter(int questionId) const
{
    // after() builds a new list, so it is held here to keep the iterator valid.
    const QList<Row> rows = after();
    const auto row = std::ranges::find(rows, questionId, &Row::questionId);
    return row == rows.end() ? std::nullopt : std::optional(row->value);
}

double QuestionnaireAnswerVO::mean(const QList<Row> &rows, const Group &group) const
{
    if (!group.scale)
        return 0;

    // Attention items too are reversed against the motivation scale, where there is one.
    const double top = m_motivation.scale.value_or(*group.scale).to;
    double sum = 0;
    int count = 0;
    for (const Row &row : rows) {
        // Refused answers are left out of both sum and count, so 6, -1 and 4 average to 5.
        if (row.groupId != group.id || row.value == PREFER_NOT_TO_ANSWER)
            continue;
        // On a scale that ends at 7, a reversed answer of 2 counts as 7 + 1 - 2 = 6.
        sum += isAmong(row.questionId, REVERSED_ITEMS) ? top + 1 - row.value : row.value;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

QString QuestionnaireAnswerVO::attentionLevel() const
{
    if (!m_attention.scale)
        return {};

    const Thresholds thresholds = thresholdsOf(*m_attention.scale);
    const double score = beforeTrainingAttentionScore();
    // The low bound belongs to average and the high bound to high. On the scale from 1 to 7, 3.4
    // is low, 3.5 is average and 4.5 is high.
    if (score < thresholds.low)
        return TQ_LOW;
    return score >= thresholds.high ? TQ_HIGH : TQ_AVERAGE;
}

QuestionnaireAnswerVO::Thresholds QuestionnaireAnswerVO::motivationThresholds() const
{
    return m_motivation.scale ? thresholdsOf(*m_motivation.scale) : Thresholds();
}

QList<QuestionnaireAnswerVO::Comparison> QuestionnaireAnswerVO::comparisons(const Group &group) const
{
    QList<Comparison> result;
    for (const Row &row : before()) {
        // A group that was never seen has no scale, and so yields no comparisons.
        if (!group.scale || row.groupId != group.id)
            continue;
        const std::optional<int> later = answerAfter(row.questionId);
        // A missing later answer becomes NaN, which keeps it apart from a real 0 and from the -1
        // of a refusal.
        result.append({row.questionId, static_cast<double>(row.value), later ? *later : Ecma::NaN});
    }
    return result;
}

QList<QuestionnaireAnswerVO::Goal> QuestionnaireAnswerVO::goals() const
{
    // The type is set by attention and motivation rows, so without any of these there is no form
    // and the result is empty.
    const Form *form = formWith(&Form::type, m_type);
    QList<Goal> result;
    for (const Row &row : before()) {
        if (!form || row.groupId != form->goals)
            continue;
        const std::optional<int> later = answerAfter(row.questionId);
        // A goal counts as met when the last occasion has a row for it, whatever its value. While
        // that occasion is still to come, met stays unset instead of false.
        result.append({.id = row.questionId,
                       .freeText = row.questionId == TQ_FREE_TEXT_ANSWER ? row.text : QString(),
                       .met = beforeAndAfterDone() ? std::optional(later.has_value()) : std::nullopt,
                       .answerIsPercentage = form->goalsArePercentages,
                       .answer = form->goalsArePercentages ? later : std::nullopt});
    }
    return result;
}

QList<QuestionnaireAnswerVO::Checkpoint> QuestionnaireAnswerVO::midTrainingMotivationSessions() const
{
    QList<Checkpoint> result;
    for (const Occasion &occasion : m_occasions) {
        if (!occasion.isMidTraining())
            continue;
        // The order is taken over from the full list: a check between two full occasions has order
        // 2, though it is the first entry here.
        result.append({.id = occasion.id, .order = occasion.order});
        for (const Row &row : occasion.answers)
            result.last().answers.append({row.questionId, row.value});
    }
    return result;
}
