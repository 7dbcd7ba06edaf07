/*
 * Turns questionnaire answers into display data for a progress report: two sections with
 * interpretation, marks and answer rows, and tables of checkpoints and goals. `attention` and
 * `motivation` choose a localization key from the scores, fill in its placeholders and build
 * headers and rows from the same scale; they return an empty section where the data, a needed
 * scale or the answers from before the training are absent. Texts are looked up during the call
 * and nothing is kept, so a change of language needs the results built again.
 */
#include "features/details/report/ProgressReport.h"

#include "base/reflections/Ecma.h"
#include "session/model/MainModel.h"

#include <cmath>

using Answers = QuestionnaireAnswerVO;

namespace {

QString text(const QString &key)
{
    return MainModel::localized(key);
}

// Works on its own copy of the text. A text without the placeholder comes back unchanged, and a
// second occurrence would stay.
QString replaceFirst(QString text, QLatin1StringView placeholder, const QString &value)
{
    if (const qsizetype at = text.indexOf(placeholder); at >= 0)
        text.replace(at, placeholder.size(), value);
    return text;
}

QString wholeNumber(double number)
{
    return QString::number(Ecma::toInt32(Ecma::round(number)));
}

// With both questionnaires done, the rounded percentage decides the wording, so that it agrees
// with the number in the text: from 200 to 200.5 is 0.25 percent, rounds to 0 and reads as
// unchanged. Without a percentage the sign of the raw change decides. With only the first one
// done, the level is described instead.
QString attentionKey(const Answers &answers, std::optional<int> progress)
{
    if (answers.beforeAndAfterDone()) {
        const double change = answers.afterTrainingAttentionScore() - answers.beforeTrainingAttentionScore();
        const int sign = progress ? *progress : (change > 0) - (change < 0);
        if (sign > 0)
            return "AttentionLevelPostImproved";
        return sign == 0 ? "AttentionLevelPostUnchanged" : "AttentionLevelPostDecreased";
    }
    const QString level = answers.attentionLevel();
    if (level == Answers::TQ_LOW)
        return "AttentionLevelPreBelowAverage";
    return level == Answers::TQ_HIGH ? "AttentionLevelPreAboveAverage" : "AttentionLevelPreAverage";
}

QString motivationKey(const Answers &answers)
{
    const Answers::Thresholds thresholds = answers.motivationThresholds();
    const bool after = answers.beforeAndAfterDone();
    const double score = after ? answers.afterTrainingMotivationScore() : answers.beforeTrainingMotivationScore();
    // The lower threshold itself counts as average, the upper one as high.
    const QString level = score < thresholds.low ? "Low" : score >= thresholds.high ? "High" : "Average";
    return QString(after ? "MotivationLevelPost" : "MotivationLevelPre") + level;
}

QVariantList answerRows(const QList<Answers::Comparison> &answers, Answers::Scale scale)
{
    QVariantList rows;
    for (const Answers::Comparison &answer : answers)
        rows.append(ProgressReport::answerRow(answer, scale));
    return rows;
}

} // namespace

namespace ProgressReport {

QString fill(const QString &key, const QString &userName, const QString &progress)
{
    return replaceFirst(replaceFirst(text(key), QLatin1StringView("{userId}"), userName),
                        QLatin1StringView("{progress}"), progress);
}

// The change relative to the first score: 40 to 50 gives 25, and 50 to 40 gives -20. A first score
// of 0 has no percentage, since it would be the divisor.
std::optional<int> attentionProgress(double before, double after)
{
    if (before == 0)
        return std::nullopt;
    return Ecma::toInt32(Ecma::round((after - before) / before * 100));
}

Section attention(const Answers &answers, const QString &userName)
{
    const std::optional<Answers::Scale> scale = answers.attentionScale();
    if (!answers.hasData() || !scale || !answers.beforeDone())
        return {};

    const double before = answers.beforeTrainingAttentionScore();
    const double after = answers.afterTrainingAttentionScore();
    Section section{.shown = true, .scaleFrom = scale->from, .scaleTo = scale->to};
    // Scores at most 1 apart share one mark, at the earlier score. The text does not depend on
    // this: 10 to 11 shows a single mark and still reports 10 percent.
    if (answers.beforeAndAfterDone() && std::abs(after - before) > 1)
        section.marks = {before, after};
    else
        section.marks = {before};
    section.isChange = section.marks.size() == 2;

    const std::optional<int> progress = answers.beforeAndAfterDone() ? attentionProgress(before, after) : std::nullopt;
    // The name is the trainee's own text, and the interpretation is markup.
    section.html = fill(attentionKey(answers, progress), userName.toHtmlEscaped(),
                        progress ? QString::number(*progress) : QString("-"));
    section.columns = scaleHeaders(answers.attentionGroupId(), *scale);
    section.rows = answerRows(answers.attentionAnswers(), *scale);
    return section;
}

// Shows a single mark, at the later score once both questionnaires are done. The section also
// stays empty without an attention scale, although only the motivation scale is drawn.
Section motivation(const Answers &answers, const QString &userName)
{
    const std::optional<Answers::Scale> scale = answers.motivationScale();
    if (!answers.hasData() || !answers.attentionScale() || !scale || !answers.beforeDone())
        return {};

    const double score =
        answers.beforeAndAfterDone() ? answers.afterTrainingMotivationScore() : answers.beforeTrainingMotivationScore();
    // Designated initializers must keep the order in which `Section` declares its fields.
    return {.shown = true,
            .html = fill(motivationKey(answers), userName.toHtmlEscaped()),
            .scaleFrom = scale->from,
            .scaleTo = scale->to,
            .marks = {score},
            .columns = scaleHeaders(answers.motivationGroupId(), *scale),
            .rows = answerRows(answers.motivationAnswers(), *scale)};
}

QVariantList scaleHeaders(int groupId, Answers::Scale scale)
{
    QList<int> values;
    // A scale that ends above 10 gets three headers instead of one for each value: 0 to 100 gives
    // 0, 50 and 100. The middle one is half of the upper end, whatever the lower end is.
    if (scale.to > 10) {
        values = {scale.from, Ecma::toInt32(Ecma::round(scale.to / 2.0)), scale.to};
    } else {
        for (int value = scale.from; value <= scale.to; ++value)
            values.append(value);
    }
    QVariantList headers;
    for (const int value : std::as_const(values))
        headers.append(QVariantMap{{"headerText", text(QString("TQ_Group-%1-Scale-%2").arg(groupId).arg(value))},
                                   {"value", value}});
    return headers;
}

QString questionText(int questionId)
{
    const QString first = text("TQ_Question-" + QString::number(questionId));
    const std::optional<QString> post =
        MainModel::instance()->findLocalizedString("TQ_Question_post-" + QString::number(questionId));
    if (!post)
        return first;
    // Both wordings are joined by a slash, and every full stop in them is removed. A question
    // without a second wording keeps its full stops.
    return QString(first + "/" + *post).remove('.');
}

QVariantMap answerRow(const Answers::Comparison &answer, Answers::Scale scale)
{
    QVariantMap row{{"question", questionText(answer.id)}};
    // One refused answer is enough to replace the whole row by the notice; such a row has no marks
    // and no scale.
    if (answer.before == Answers::PREFER_NOT_TO_ANSWER || answer.after == Answers::PREFER_NOT_TO_ANSWER) {
        row.insert("preferNotToAnswer", text("PreferNotToAnswer"));
        return row;
    }
    // NaN stands for an absent later answer. It equals no number, so it passes the check for
    // refusals above and has to be tested by itself.
    const bool hasAfter = !std::isnan(answer.after);
    row.insert("from", scale.from);
    row.insert("to", scale.to);
    row.insert("marks", hasAfter ? QVariantList{answer.before, answer.after} : QVariantList{answer.before});
    row.insert("isChange", hasAfter);
    return row;
}

// Scales that end above 10 have their limits at 40 and 60 percent of the upper end: out of 100, 39
// is low, 50 average and 60 high. Shorter scales use the fixed thresholds. The result is an
// untranslated key, which `levelColor` compares too.
QString checkpointLevel(double value, int scaleTo)
{
    const bool wide = scaleTo > 10;
    const double low = wide ? 0.4 * scaleTo : Answers::TQ_THRESHOLD_LOW;
    const double high = wide ? 0.6 * scaleTo : Answers::TQ_THRESHOLD_HIGH;
    if (value < low)
        return "Low";
    return value >= high ? "High" : "Average";
}

QColor levelColor(const QString &level)
{
    // Built from a plain RGB number, a `QColor` is opaque, so the missing alpha digits do no harm.
    if (level == "Low")
        return QColor(0xE14444);
    return level == "High" ? QColor(0x5FDE5F) : QColor(0xFFF777);
}

QVariantList checkpointHeaders(const QList<Answers::Checkpoint> &checkpoints)
{
    QVariantList headers;
    for (const Answers::Checkpoint &checkpoint : checkpoints) {
        // The number shown is one less than the order: order 2 is headed 1.
        headers.append(QVariantMap{
            {"headerText", text("MotivationCheckpointPrefix") + " " + QString::number(checkpoint.order - 1)}});
    }
    return headers;
}

QVariantList checkpointRows(const QList<Answers::Checkpoint> &checkpoints, int scaleTo)
{
    QVariantList rows;
    if (checkpoints.isEmpty())
        return rows;
    // The first checkpoint decides which questions get a row and in what order; a question that
    // only a later one has does not appear.
    for (const Answers::Checkpoint::Answer &question : checkpoints.first().answers) {
        QVariantList cells;
        for (const Answers::Checkpoint &checkpoint : checkpoints) {
            const auto answer = std::ranges::find(checkpoint.answers, question.id, &Answers::Checkpoint::Answer::id);
            if (answer == checkpoint.answers.end()) {
                // A placeholder keeps the later cells under their own checkpoint's header.
                cells.append(QVariantMap{{"empty", true}});
            } else if (answer->value == Answers::PREFER_NOT_TO_ANSWER) {
                cells.append(QVariantMap{{"text", text("PreferNotToAnswer")}});
            } else {
                const QString level = checkpointLevel(answer->value, scaleTo);
                // The colour is chosen by the key, not by its translation, so it is the same in
                // every language.
                cells.append(QVariantMap{{"text", text(level)}, {"color", levelColor(level)}});
            }
        }
        rows.append(
            QVariantMap{{"label", text("TQ_MotivationSummary-" + QString::number(question.id))}, {"cells", cells}});
    }
    return rows;
}

QVariantList goalRows(const QList<Answers::Goal> &goals)
{
    QVariantList rows;
    for (const Answers::Goal &goal : goals) {
        QString value;
        if (goal.answerIsPercentage) {
            // Refusal is tested first, or its marker value would be printed as a percentage. An
            // absent answer and a 0 both leave the value empty.
            if (goal.answer == Answers::PREFER_NOT_TO_ANSWER)
                value = text("PreferNotToAnswer");
            else if (goal.answer.value_or(0) != 0)
                value = wholeNumber(*goal.answer) + "% " + text("improvement");
        } else {
            // A goal whose outcome is not set reads as not met.
            value = text(goal.met.value_or(false) ? "Goal_met" : "Goal_not_met");
        }
        // The trainee's own wording takes precedence over the question's localized text.
        rows.append(QVariantMap{
            {"title", goal.freeText.isEmpty() ? text("TQ_Question-" + QString::number(goal.id)) : goal.freeText},
            {"value", value}});
    }
    return rows;
}

} // namespace ProgressReport
