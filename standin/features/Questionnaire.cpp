// The treatment questionnaire: what is due, what has been answered, and the storing of answers.

#include "servers/Services.h"
#include "world/Dice.h"

#include <QMap>

#include <algorithm>

namespace {

constexpr int OWN_GOAL = 395;
constexpr int SLIDER_TOP = 100;
constexpr int GOALS_TO_CHOOSE = 3;

struct Group
{
    int id;
    int from;
    int to;
    QList<int> questions;
};

/// One version of the questionnaire. The third motivation question is worded the other way round, and the last one is
/// asked only before the training.
struct Form
{
    Group attention;
    Group motivation;
    Group goals;
    Group checkpoint;

    int reversedQuestion() const { return motivation.questions[2]; }
    int openingQuestion() const { return motivation.questions.last(); }
};

const Group SCALE_CHECKPOINT{19, 1, 7, {401, 402, 403}};
const Group SLIDER_CHECKPOINT{72, 1, SLIDER_TOP, {641, 642, 643}};

const Form CHILD_SCALES{{13, 1, 7, {301, 302, 303, 304}},
                        {14, 1, 7, {314, 315, 316, 319}},
                        {15, 0, 1, {381, 382, 383, 384, 385}},
                        SCALE_CHECKPOINT};
const Form ADULT_SCALES{{16, 0, 4, {351, 352, 353, 354}},
                        {17, 1, 7, {370, 371, 372, 375}},
                        {18, 0, 1, {386, 387, 388, 389, 390}},
                        SCALE_CHECKPOINT};
const Form CHILD_SLIDERS{{66, 1, SLIDER_TOP, {551, 552, 553, 554}},
                         {67, 1, SLIDER_TOP, {569, 570, 571, 574}},
                         {68, 1, SLIDER_TOP, {621, 622, 623, 624, 625}},
                         SLIDER_CHECKPOINT};
const Form ADULT_SLIDERS{{69, 1, SLIDER_TOP, {581, 582, 583, 584}},
                         {70, 1, SLIDER_TOP, {594, 595, 596, 599}},
                         {71, 1, SLIDER_TOP, {626, 627, 628, 629, 630}},
                         SLIDER_CHECKPOINT};

/// Null for the editions that have no questionnaire.
const Form *formOf(const Training &training)
{
    static const QHash<int, const Form *> byTemplate{{2925, &CHILD_SLIDERS}, {2935, &CHILD_SCALES},
                                                     {2950, &CHILD_SCALES},  {3025, &ADULT_SLIDERS},
                                                     {3035, &ADULT_SCALES},  {3050, &ADULT_SLIDERS}};
    return byTemplate.value(training.product->templateId);
}

/// The occasions of a training: at its start, after one and two thirds, and at its end.
enum Occasion { Before, FirstCheckpoint, SecondCheckpoint, After };

/// The answers of one occasion, by question.
using Answers = QMap<int, Value>;

/// One trainee's questionnaires. The answers of earlier occasions are worked out from the training's seed.
class Sheet
{
public:
    Sheet(Training &training, const Form &form, Answers &given)
        : m_training(training)
        , m_form(form)
        , m_given(given)
    {
    }

    ValueList dueQuestions() const
    {
        ValueList rows;
        if (!m_training.questionnaireDue)
            return rows;

        const Occasion occasion = latest();
        for (const Group &group : groupsAt(occasion)) {
            QList<int> questions = group.questions;
            if (occasion == After && group.id == m_form.goals.id)
                questions.append(OWN_GOAL);
            for (int order = 1; const int question : std::as_const(questions)) {
                rows.append(Record{{"treatmentdatatypeid", question},
                                   {"treatmentdatatypegroupid", group.id},
                                   {"orderingroup", order++},
                                   {"sequence", occasion == Before  ? "pre"
                                                : occasion == After ? "post"
                                                                    : "mid"},
                                   {"minvalue", group.from},
                                   {"maxvalue", group.to},
                                   {"isstring", question == OWN_GOAL},
                                   {"answer", m_given.value(question, "").toString()}});
            }
        }
        return rows;
    }

    /// An occasion counts once it is complete.
    ValueList history() const
    {
        ValueList rows;
        for (int number = Before; number <= latest(); ++number) {
            const auto occasion = static_cast<Occasion>(number);
            const bool isLatest = occasion == latest();
            if (isLatest && m_training.questionnaireDue)
                break;
            if (isLatest && !m_given.isEmpty())
                appendRows(rows, occasion, m_given);
            else if (m_training.trainedDays() > 0)
                appendRows(rows, occasion, sampleAnswers(occasion));
        }
        return rows;
    }

    void store(const Value &batch)
    {
        if (!m_training.questionnaireDue && m_given.isEmpty())
            throw Refusal{"No questionnaire is due"};
        for (const Value &answer : batch.list())
            m_given.insert(answer["treatmentdatatypeid"].toInt(), answer["value"]);
        m_training.questionnaireDue = !isComplete();
    }

private:
    Occasion latest() const
    {
        return static_cast<Occasion>(std::min<int>(After, After * m_training.trainedDays() / m_training.product->days));
    }

    QList<Group> groupsAt(Occasion occasion) const
    {
        if (occasion == Before || occasion == After)
            return {m_form.attention, m_form.motivation, m_form.goals};
        return {m_form.checkpoint};
    }

    bool isAsked(int question, Occasion occasion) const
    {
        return occasion != After || question != m_form.openingQuestion();
    }

    bool isComplete() const
    {
        const auto isGiven = [this](int question) { return m_given.contains(question); };
        const auto isSettled = [&](int question) { return isGiven(question) || !isAsked(question, latest()); };
        return std::ranges::all_of(groupsAt(latest()), [&](const Group &group) {
            if (group.id == m_form.goals.id)
                return isGiven(OWN_GOAL) || std::ranges::any_of(group.questions, isGiven);
            return std::ranges::all_of(group.questions, isSettled);
        });
    }

    /// Each trainee has a level of their own in each group, from which most improve. Some statements everybody agrees
    /// with more readily than others.
    Answers sampleAnswers(Occasion occasion) const
    {
        Answers answers;
        for (const Group &group : groupsAt(occasion)) {
            if (group.id == m_form.goals.id) {
                answers.insert(sampleGoals(occasion));
                continue;
            }
            const double level = Dice{m_training.seed, group.id}.real(0.25, 0.7) + 0.08 * static_cast<int>(occasion);
            for (const int question : group.questions) {
                const double leaning = Dice{question}.real(-0.1, 0.1);
                double share =
                    std::clamp(level + leaning + Dice{m_training.seed, question, occasion}.real(-0.24, 0.24), 0.0, 1.0);
                if (question == m_form.reversedQuestion())
                    share = 1 - share;
                if (isAsked(question, occasion))
                    answers.insert(question, group.from + qRound(share * (group.to - group.from)));
            }
        }
        return answers;
    }

    /// Afterwards a goal is rated on the slider, or else ticked only if it was met.
    Answers sampleGoals(Occasion occasion) const
    {
        static const QStringList ownGoals{"Remember what to pack in the morning", "Finish a whole book",
                                          "Follow a recipe without reading it twice"};
        Dice dice{m_training.seed, OWN_GOAL};
        QList<int> offered = m_form.goals.questions;
        Answers chosen{{OWN_GOAL, dice.pick(ownGoals)}};
        while (chosen.size() < GOALS_TO_CHOOSE)
            chosen.insert(offered.takeAt(dice.whole(0, static_cast<int>(offered.size()) - 1)), 1);
        if (occasion == Before)
            return chosen;

        Answers outcome;
        for (const int goal : chosen.keys()) {
            if (m_form.goals.to == SLIDER_TOP)
                outcome.insert(goal, dice.whole(35, SLIDER_TOP));
            else if (dice.chance(0.7))
                outcome.insert(goal, 1);
        }
        return outcome;
    }

    void appendRows(ValueList &rows, Occasion occasion, const Answers &answers) const
    {
        for (const Group &group : groupsAt(occasion)) {
            for (const auto &[question, answer] : answers.asKeyValueRange()) {
                if (!group.questions.contains(question) && (question != OWN_GOAL || group.id != m_form.goals.id))
                    continue;
                rows.append(Record{{"occasionid", m_training.treatmentId * 10 + occasion},
                                   {"treatmentdatatypeid", question},
                                   {"treatmentdatagroupid", group.id},
                                   {"dataint", answer.isString() ? Value(nullptr) : answer},
                                   {"datastring", answer.isString() ? answer : Value(nullptr)},
                                   {"minvalue", group.from},
                                   {"maxvalue", group.to}});
            }
        }
    }

    Training &m_training;
    const Form &m_form;
    Answers &m_given; ///< Those of the latest occasion, as the app sent them.
};

void serve(Services &services)
{
    const auto given = std::make_shared<QHash<int, Answers>>();
    const auto sheetOf = [given](Training *training) -> std::optional<Sheet> {
        const Form *form = training ? formOf(*training) : nullptr;
        if (!form)
            return std::nullopt;
        return Sheet(*training, *form, (*given)[training->treatmentId]);
    };

    using enum Services::Access;
    services.addMethod("get_questionnaire", User, [sheetOf](const Call &call) {
        const auto sheet = sheetOf(call.user->training);
        return sheet ? sheet->dueQuestions() : ValueList();
    });
    services.addMethod("get_questionnaire_answers", User, [sheetOf](const Call &call) {
        // A coach who may train asks under their own name, and has no training.
        const bool own = call.world.accountsNamed(call.arg(0).toString()).contains(call.user);
        const auto sheet = sheetOf(own ? call.user->training : &call.trainingNamed(call.arg(0)));
        return sheet ? sheet->history() : ValueList();
    });
    services.addMethod("set_aldova_questionnaire_answer", User, [sheetOf](const Call &call) {
        auto sheet = sheetOf(call.user->training);
        if (!sheet)
            throw Refusal{"No questionnaire is due"};
        sheet->store(call.arg(1));
        return DONE;
    });
}

const Feature feature(serve);

} // namespace
