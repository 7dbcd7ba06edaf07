#pragma once

#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"

#include <QColor>
#include <QVariantList>

/// Turns a trainee's questionnaire answers into what the progress report shows: the interpretation texts, the scale
/// headers and the rows of its grids. Rows are records for the skins: lists of `QVariantMap`.
namespace ProgressReport {

/// One of the two sections, attention and motivation. Hidden without its scale or a first questionnaire.
struct Section
{
    bool shown = false;
    QString html; ///< The interpretation text, as rich text.
    int scaleFrom = 0;
    int scaleTo = 0;
    QList<double> marks; ///< One bar, or two joined by an arrow when `isChange`.
    bool isChange = false;
    QVariantList columns; ///< "headerText" and "value", for values along the scale.
    QVariantList rows;    ///< The answers, see `answerRow`.
};

/// The attention section of the trainee `userName`, whose name may hold markup of its own.
Section attention(const QuestionnaireAnswerVO &answers, const QString &userName);
Section motivation(const QuestionnaireAnswerVO &answers, const QString &userName);

/// A looked-up text with the first "{userId}" and "{progress}" filled in.
QString fill(const QString &key, const QString &userName, const QString &progress = {});

/// The change of the mean attention from before to after the training, in whole percent; null when the score before
/// was 0, so that no finite change exists.
std::optional<int> attentionProgress(double before, double after);

/// Texts of the keys "TQ_Group-<group>-Scale-<value>": three for a scale above 10, else one for each value.
QVariantList scaleHeaders(int groupId, QuestionnaireAnswerVO::Scale scale);

/// "question", and either "preferNotToAnswer" or "from", "to", "marks" and "isChange".
QVariantMap answerRow(const QuestionnaireAnswerVO::Comparison &answer, QuestionnaireAnswerVO::Scale scale);
/// The question's text, joined to its wording after the training where that has one of its own.
QString questionText(int questionId);

/// The level of a checkpoint's answer on a scale whose upper end is `scaleTo`: "Low", "Average" or "High".
QString checkpointLevel(double value, int scaleTo);
QColor levelColor(const QString &level);

/// The checkpoints in their order, with "headerText" each.
QVariantList checkpointHeaders(const QList<QuestionnaireAnswerVO::Checkpoint> &checkpoints);
/// One row for each question of the first checkpoint: "label" and "cells", one cell for each checkpoint with "text"
/// and "color", or with "empty" where that checkpoint has no answer to the question.
QVariantList checkpointRows(const QList<QuestionnaireAnswerVO::Checkpoint> &checkpoints, int scaleTo);

/// "title" and "value" of each goal.
QVariantList goalRows(const QList<QuestionnaireAnswerVO::Goal> &goals);

} // namespace ProgressReport
