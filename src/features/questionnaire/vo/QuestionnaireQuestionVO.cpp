/*
 * Works out which questions of a questionnaire are still to be asked, and gives each its texts and
 * its scale. `filterQuestions` works on copies, drops what has been answered and gathers the goals
 * into one question; `init` turns a question's value range into options. Texts are looked up on
 * first use and depend on `sequence`, which therefore has to be filled before `label` or
 * `groupLabel` is called.
 */
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"

#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "session/model/MainModel.h"

#include <algorithm>

namespace {

/// Far beyond any real scale; it keeps a broken row from filling the memory.
constexpr int MOST_SCALE_OPTIONS = 1001;

QString typeOf(const Value &raw)
{
    // Reads the raw row and not the `isstring` member, so the result does not depend on which
    // property is filled first.
    return raw["isstring"].toBool() ? QuestionnaireQuestionVO::FREE_TEXT : QuestionnaireQuestionVO::SCALE;
}

/// None for a goal that the trainee passed over when choosing.
std::optional<QuestionnaireQuestionVO> offeredGoal(QuestionnaireQuestionVO goal,
                                                   const QList<QuestionnaireAnswerVO::Goal> &chosen)
{
    if (chosen.isEmpty())
        return goal;

    const auto choice = std::ranges::find(chosen, goal.treatmentdatatypeid, &QuestionnaireAnswerVO::Goal::id);
    if (choice == chosen.end())
        return std::nullopt;
    // The trainee's own goal shows the words typed earlier. Setting the label also keeps `label`
    // from looking up a text for it.
    if (choice->id == QuestionnaireAnswerVO::TQ_FREE_TEXT_ANSWER)
        goal.setLabel(choice->freeText);
    return goal;
}

} // namespace

QList<QuestionnaireQuestionVO> QuestionnaireQuestionVO::filterQuestions(const QList<QuestionnaireQuestionVO> &questions,
                                                                        const QuestionnaireAnswerVO &answers)
{
    const QList<QuestionnaireAnswerVO::Goal> chosenGoals = answers.goals();
    QList<QuestionnaireQuestionVO> result;
    // An index, since a later append may move the list's elements and leave a pointer dangling.
    std::optional<qsizetype> goalsPlace;

    for (const QuestionnaireQuestionVO &question : questions) {
        if (question.sequence == SEQUENCE_POST
            && QuestionnaireAnswerVO::shouldBeSkippedInPost(question.treatmentdatatypeid))
            continue;

        if (!QuestionnaireAnswerVO::isGoalGroup(question.treatmentdatatypegroupid)) {
            if (question.answer.isEmpty())
                result.append(question);
            continue;
        }

        // The first goal row becomes the combined question and fixes its place, even if it is not
        // offered itself. Rows A, goal 1, B, goal 2 give A, the `TOP3` question with both goals,
        // B.
        if (!goalsPlace) {
            goalsPlace = result.size();
            result.append(question);
            result.last().type = TOP3;
        }
        if (const auto goal = offeredGoal(question, chosenGoals))
            result[*goalsPlace].options.append(*goal);
    }
    return result;
}

int QuestionnaireQuestionVO::getStartIndex(const QList<QuestionnaireQuestionVO> &questions)
{
    return static_cast<int>(
        std::ranges::count_if(questions, [](const auto &question) { return !question.answer.isEmpty(); }));
}

void QuestionnaireQuestionVO::init()
{
    answersOptions.clear();
    // The counter is wider than `int`, so it can step past a `maxvalue` at the top of the `int`
    // range and end the loop. A range of 0 to 100 gives 101 options; one with `minvalue` above
    // `maxvalue` gives none.
    for (qint64 step = minvalue; step <= maxvalue && answersOptions.size() < MOST_SCALE_OPTIONS; ++step) {
        // A slider's scale has texts only at its ends and in its middle.
        const QString key = QStringLiteral("TQ_Group-%1-Scale-%2").arg(treatmentdatatypegroupid).arg(step);
        // A step without a text gets its key as text, so the value itself is not left out.
        answersOptions.append({MainModel::instance()->findLocalizedString(key).value_or(key), static_cast<int>(step)});
    }
}

QString QuestionnaireQuestionVO::label() const
{
    if (!m_label)
        m_label = lookUp("TQ_Question", treatmentdatatypeid);
    return *m_label;
}

QString QuestionnaireQuestionVO::groupLabel() const
{
    if (!m_groupLabel)
        m_groupLabel = lookUp("TQ_Heading_Group", treatmentdatatypegroupid);
    return *m_groupLabel;
}

/// After the training a text may have a wording of its own.
QString QuestionnaireQuestionVO::lookUp(const QString &stem, int id) const
{
    const MainModel *model = MainModel::instance();
    // Id 12 after the training tries `TQ_Question_post-12` first, then falls back to
    // `TQ_Question-12`.
    if (sequence == SEQUENCE_POST) {
        if (const auto text = model->findLocalizedString(stem + "_post-" + QString::number(id)))
            return *text;
    }
    return model->getLocalizedString(stem + '-' + QString::number(id));
}

const Properties &QuestionnaireQuestionVO::properties() const
{
    using Self = QuestionnaireQuestionVO;
    static const Properties table = BaseQuestionVO::properties()
                                    + Properties{
                                        {"treatmentdatatypeid", &Self::treatmentdatatypeid},
                                        {"treatmentdatatypegroupid", &Self::treatmentdatatypegroupid},
                                        {"orderingroup", &Self::orderingroup},
                                        {"sequence", &Self::sequence},
                                        {"minvalue", &Self::minvalue},
                                        {"maxvalue", &Self::maxvalue},
                                        {"isstring", &Self::isstring},
                                        {"answer", &Self::answer},
                                        {"type", &Self::type, typeOf},
                                    };
    return table;
}
