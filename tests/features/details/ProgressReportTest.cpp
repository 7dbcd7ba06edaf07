/*
 * Builds questionnaire rows by hand, loads them into QuestionnaireAnswerVO and compares what
 * ProgressReport makes of them: sections, scales, answer rows, checkpoints and goals. The occasion
 * id tells when a questionnaire was answered: 1 before the training, 2 and 3 at the checkpoints, 4
 * after it. The fixture puts the texts into the shared MainModel, and a key without a text comes
 * back as itself, which many expected strings rely on. The last test covers TrainingWeight and
 * needs no answers.
 */
#include "features/details/report/ProgressReport.h"
#include "features/details/settings/TrainingWeight.h"
#include "session/model/MainModel.h"
#include "support/ScopedTest.h"

namespace {

using Answers = QuestionnaireAnswerVO;

constexpr int ATTENTION = Answers::TQ_KIDS_ATTENTION;
constexpr int MOTIVATION = Answers::TQ_KIDS_MOTIVATION;
constexpr int CHECKPOINT = Answers::TQ_MID_TRAINING_MOTIVATION;

struct Answer
{
    int question;
    int value;
};

/// The rows of one occasion, on the scales of the children's questionnaire.
ValueList occasion(int id, int group, const QList<Answer> &answers, int from = 1, int to = 7)
{
    // Each answer becomes a row of its own that repeats the occasion, group and scale. The scale
    // is thus part of the data, and tests for other scales pass their own from and to.
    ValueList rows;
    for (const auto &[question, value] : answers) {
        rows.append(Record{{"occasionid", id},
                           {"treatmentdatatypeid", question},
                           {"treatmentdatagroupid", group},
                           {"dataint", value},
                           {"minvalue", from},
                           {"maxvalue", to}});
    }
    return rows;
}

/// An attention questionnaire before the training and, where given, after it, with one motivation answer each time.
Answers attentionScores(const QList<int> &before, const QList<int> &after, int from = 1, int to = 7)
{
    // Questions are numbered from 301 in the order of the values, so the same index before and
    // after means the same question.
    const auto answers = [](const QList<int> &values) {
        QList<Answer> list;
        for (int i = 0; i < values.size(); ++i)
            list.append({301 + i, values[i]});
        return list;
    };
    // The motivation answer is fixed at 4 before and 6 after and keeps the scale 1 to 7, even when
    // the attention uses another. With an empty after list no row of occasion 4 exists, and the
    // report falls back on the scores before.
    ValueList rows = occasion(1, ATTENTION, answers(before), from, to) + occasion(1, MOTIVATION, {{314, 4}});
    if (!after.isEmpty())
        rows += occasion(4, ATTENTION, answers(after), from, to) + occasion(4, MOTIVATION, {{314, 6}});
    Answers result;
    result.setData(rows);
    return result;
}

class ProgressReportTest : public ScopedTest
{
protected:
    ProgressReportTest()
    {
        // Each text starts with its own key, so the result shows which one was chosen. Two of them
        // hold {progress} twice, because only the first is to be replaced; the second must remain
        // in the expected results.
        QHash<QString, QString> texts;
        for (const char *key : {"AttentionLevelPostImproved", "AttentionLevelPostDecreased"})
            texts.insert(QString("Gorvin_") + key, QString(key) + " {userId} {progress} {progress}");
        for (const char *key : {"AttentionLevelPostUnchanged", "AttentionLevelPreBelowAverage",
                                "AttentionLevelPreAverage", "AttentionLevelPreAboveAverage", "MotivationLevelPostHigh",
                                "MotivationLevelPostAverage", "MotivationLevelPreLow"})
            texts.insert(QString("Gorvin_") + key, QString(key) + " {userId}");
        texts.insert("Gorvin_TQ_Question-301", "I listen.");
        texts.insert("Gorvin_TQ_Question_post-301", "I listened.");
        texts.insert("Gorvin_TQ_Question-302", "I wait.");
        MainModel::instance()->setStringResources(texts);
    }
};

} // namespace

TEST_F(ProgressReportTest, InterpretsTheAttentionBeforeAndAfterTheTraining)
{
    // The scores are averages. In the first case 4 becomes 4.8, a gain of 0.8 / 4 = 20 percent,
    // but 0.8 is too small a change for a second bar. From 2 to 5 is 150 percent and a change of
    // 3, so both bars show. From 5 to 4.5 is -10 percent. Without answers after the training, 3
    // counts as below average, 4 as average and 4.5 as above.
    const struct
    {
        QList<int> before;
        QList<int> after;
        int from;
        int to;
        const char *text;
        int bars;
    } cases[] = {
        // A change of 1 or less shows the score before alone.
        {{4, 4, 4, 4, 4}, {5, 5, 5, 4, 5}, 1, 7, "AttentionLevelPostImproved Ann 20 {progress}", 1},
        {{2, 2}, {5, 5}, 1, 7, "AttentionLevelPostImproved Ann 150 {progress}", 2},
        {{5, 5}, {5, 4}, 1, 7, "AttentionLevelPostDecreased Ann -10 {progress}", 1},
        {{3, 3}, {3, 3}, 1, 7, "AttentionLevelPostUnchanged Ann", 1},
        // From a score of 0 no change can be worked out.
        {{0, 0}, {0, 0}, 0, 4, "AttentionLevelPostUnchanged Ann", 1},
        {{0, 0}, {3, 3}, 0, 4, "AttentionLevelPostImproved Ann - {progress}", 2},
        {{3, 3}, {}, 1, 7, "AttentionLevelPreBelowAverage Ann", 1},
        {{4, 4}, {}, 1, 7, "AttentionLevelPreAverage Ann", 1},
        {{5, 4}, {}, 1, 7, "AttentionLevelPreAboveAverage Ann", 1},
    };
    for (const auto &[before, after, from, to, text, bars] : cases) {
        const ProgressReport::Section section =
            ProgressReport::attention(attentionScores(before, after, from, to), "Ann");
        EXPECT_TRUE(section.shown);
        EXPECT_EQ(section.html, text) << text;
        EXPECT_EQ(section.marks.size(), bars) << text;
        EXPECT_EQ(section.isChange, bars == 2);
    }
}

TEST_F(ProgressReportTest, ShowsNoSectionWithoutAFirstQuestionnaireOrItsScale)
{
    Answers nothing;
    EXPECT_FALSE(ProgressReport::attention(nothing, "Ann").shown);
    EXPECT_FALSE(ProgressReport::motivation(nothing, "Ann").shown);

    Answers attentionOnly;
    attentionOnly.setData(occasion(1, ATTENTION, {{301, 4}}));
    EXPECT_TRUE(ProgressReport::attention(attentionOnly, "Ann").shown);
    EXPECT_FALSE(ProgressReport::motivation(attentionOnly, "Ann").shown);

    // Motivation answers alone are not enough: the motivation section also waits for the attention
    // answers of the first occasion.
    Answers motivationOnly;
    motivationOnly.setData(occasion(1, MOTIVATION, {{314, 4}}));
    EXPECT_FALSE(ProgressReport::motivation(motivationOnly, "Ann").shown);
}

TEST_F(ProgressReportTest, ReadsTheMotivationAgainstItsThresholdsAndEscapesTheName)
{
    // 6 after the training is above the high threshold of 4.5.
    const ProgressReport::Section after = ProgressReport::motivation(attentionScores({4}, {4}), "<i>Bo</i> & co");
    // The text is HTML, so a name with angle brackets or an ampersand would turn into markup if it
    // were not escaped. Only the 6 from after the training is marked, not the 4 from before.
    EXPECT_EQ(after.html, "MotivationLevelPostHigh &lt;i&gt;Bo&lt;/i&gt; &amp; co");
    EXPECT_EQ(after.marks, QList<double>{6});

    Answers before;
    before.setData(occasion(1, ATTENTION, {{301, 4}}) + occasion(1, MOTIVATION, {{314, 3}}));
    EXPECT_EQ(ProgressReport::motivation(before, "Bo").html, "MotivationLevelPreLow Bo");

    // The answers 3 and 4 average 3.5, which already counts as average, while the 3 just above was
    // low.
    Answers atThreshold;
    atThreshold.setData(occasion(1, ATTENTION, {{301, 4}}) + occasion(1, MOTIVATION, {{314, 3}, {315, 4}})
                        + occasion(4, ATTENTION, {{301, 4}}) + occasion(4, MOTIVATION, {{314, 3}, {315, 4}}));
    EXPECT_EQ(ProgressReport::motivation(atThreshold, "Bo").html, "MotivationLevelPostAverage Bo");
}

TEST_F(ProgressReportTest, BuildsTheScaleTitlesAndTheAnswerRows)
{
    const auto values = [](const QVariantList &headers) {
        QList<int> list;
        for (const QVariant &header : headers)
            list.append(header.toMap()["value"].toInt());
        return list;
    };
    EXPECT_EQ(values(ProgressReport::scaleHeaders(ATTENTION, {1, 7})), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    // A short scale gets a header for each value, a scale up to 100 only its ends and middle.
    EXPECT_EQ(values(ProgressReport::scaleHeaders(66, {1, 100})), (QList<int>{1, 50, 100}));
    EXPECT_EQ(ProgressReport::scaleHeaders(14, {0, 4}).first().toMap()["headerText"], "TQ_Group-14-Scale-0");

    // The wording after the training joins the question's, without full stops.
    EXPECT_EQ(ProgressReport::questionText(301), "I listen/I listened");
    // No wording for after the training is set for 302, so nothing is joined and the full stop
    // stays.
    EXPECT_EQ(ProgressReport::questionText(302), "I wait.");

    // NaN stands for no answer after the training, which leaves a single mark and no change to
    // show.
    const QVariantMap once = ProgressReport::answerRow({302, 3, Ecma::NaN}, {1, 7});
    EXPECT_EQ(once["marks"].toList(), QVariantList{3.0});
    EXPECT_FALSE(once["isChange"].toBool());
    EXPECT_EQ(ProgressReport::answerRow({302, 3, 5}, {1, 7})["marks"].toList(), (QVariantList{3.0, 5.0}));
    EXPECT_TRUE(
        ProgressReport::answerRow({302, 3, Answers::PREFER_NOT_TO_ANSWER}, {1, 7}).contains("preferNotToAnswer"));
}

TEST_F(ProgressReportTest, PutsEachCheckpointAnswerUnderItsQuestion)
{
    Answers answers;
    // Question 402 is left out of the second checkpoint, so its row needs an empty cell there;
    // otherwise later answers would slip under the wrong heading. Question 403 is answered both
    // times, but the refusal shows as a text of its own and not as a level.
    answers.setData(occasion(1, ATTENTION, {{301, 4}}) + occasion(1, MOTIVATION, {{314, 4}})
                    + occasion(2, CHECKPOINT, {{401, 3}, {402, 6}, {403, 4}})
                    + occasion(3, CHECKPOINT, {{401, 5}, {403, Answers::PREFER_NOT_TO_ANSWER}}));
    const auto checkpoints = answers.midTrainingMotivationSessions();

    QStringList headers;
    // The headings count the checkpoints from 1, although their occasion ids are 2 and 3.
    for (const QVariant &header : ProgressReport::checkpointHeaders(checkpoints))
        headers.append(header.toMap()["headerText"].toString());
    EXPECT_EQ(headers, (QStringList{"MotivationCheckpointPrefix 1", "MotivationCheckpointPrefix 2"}));

    QStringList cells;
    for (const QVariant &row : ProgressReport::checkpointRows(checkpoints, 7)) {
        QStringList texts;
        for (const QVariant &cell : row.toMap()["cells"].toList())
            texts.append(cell.toMap()["empty"].toBool() ? "_" : cell.toMap()["text"].toString());
        cells.append(row.toMap()["label"].toString() + ": " + texts.join(' '));
    }
    EXPECT_EQ(cells, (QStringList{"TQ_MotivationSummary-401: Low High", "TQ_MotivationSummary-402: High _",
                                  "TQ_MotivationSummary-403: Average PreferNotToAnswer"}));
}

TEST_F(ProgressReportTest, GradesCheckpointsOnTheirScale)
{
    // Each limit belongs to the level above it: 3.5 is already average and 4.5 already high, and
    // out of 100 the same holds for 40 and 60. The values 3.49 and 39 lie just below.
    const std::tuple<double, int, const char *> cases[] = {
        {3.49, 7, "Low"}, {3.5, 7, "Average"},  {4.5, 7, "High"},  {3.5, 4, "Average"},
        {39, 100, "Low"}, {40, 100, "Average"}, {60, 100, "High"},
    };
    for (const auto &[value, scaleTo, level] : cases)
        EXPECT_EQ(ProgressReport::checkpointLevel(value, scaleTo), level) << value << " of " << scaleTo;
    EXPECT_EQ(ProgressReport::levelColor("Low"), QColor(0xE14444));
    EXPECT_EQ(ProgressReport::levelColor("Average"), QColor(0xFFF777));
    EXPECT_EQ(ProgressReport::levelColor("High"), QColor(0x5FDE5F));
}

TEST_F(ProgressReportTest, SaysHowEachGoalWasMet)
{
    // A goal with no verdict counts as not met, and free text takes the place of the question's
    // title. For percentages, 0 and no answer at all both leave the value empty, while a refusal
    // is spelled out.
    const QList<Answers::Goal> goals{
        {.id = 381, .met = true},
        {.id = 382, .met = std::nullopt},
        {.id = 395, .freeText = "Read a whole book", .met = false},
        {.id = 621, .answerIsPercentage = true, .answer = 40},
        {.id = 622, .answerIsPercentage = true, .answer = Answers::PREFER_NOT_TO_ANSWER},
        {.id = 623, .answerIsPercentage = true, .answer = 0},
        {.id = 624, .answerIsPercentage = true},
    };
    QStringList rows;
    for (const QVariant &row : ProgressReport::goalRows(goals))
        rows.append(row.toMap()["title"].toString() + " = " + row.toMap()["value"].toString());
    EXPECT_EQ(rows, (QStringList{"TQ_Question-381 = Goal_met", "TQ_Question-382 = Goal_not_met",
                                 "Read a whole book = Goal_not_met", "TQ_Question-621 = 40% improvement",
                                 "TQ_Question-622 = PreferNotToAnswer", "TQ_Question-623 = ", "TQ_Question-624 = "}));
}

TEST_F(ProgressReportTest, EstimatesTheTrainingTimeOfAWeight)
{
    // The second argument is the weight the time was measured at and the third the new one, both
    // in percent: 20 minutes at 0 become 20 * 1.10 = 22 at 10, and 20 * 0.70 = 14 at -30. An
    // unchanged weight keeps the time.
    EXPECT_EQ(TrainingWeight::estimate(20, 0, 10), 22);
    EXPECT_EQ(TrainingWeight::estimate(20, 0, -30), 14);
    EXPECT_EQ(TrainingWeight::estimate(20, 10, 10), 20);
    // The time is rounded to one decimal, which is dropped for whole minutes.
    EXPECT_EQ(TrainingWeight::timeText("Prefix", 21.25), "Prefix 21.3 WeightChangeTimeApproximationSufix");
    EXPECT_EQ(TrainingWeight::timeText("Prefix", 20), "Prefix 20 WeightChangeTimeApproximationSufix");
    EXPECT_EQ(TrainingWeight::steps().size(), 13);
    EXPECT_EQ(TrainingWeight::label(10), "+10%");
    EXPECT_EQ(TrainingWeight::label(0), "0%");
    // Negative weights are written with the true minus sign, U+2212, so a comparison with a plain
    // hyphen would fail.
    EXPECT_EQ(TrainingWeight::label(-15), QString(QChar(0x2212)) + "15%");
}
