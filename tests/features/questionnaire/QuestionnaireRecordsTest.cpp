/*
 * Checks how questionnaire histories are scored and which questions are still to be asked. The
 * helpers build rows as the server sends them, and setData turns them into scores, goals, levels
 * and a status. Rows are grouped into occasions by id, and their group numbers tell what they
 * measure. The later tests pass such a history to filterQuestions, because the goals chosen at the
 * start decide what is asked at the end.
 */
#include "features/questionnaire/vo/QuestionnaireAnswerVO.h"
#include "features/questionnaire/vo/QuestionnaireQuestionVO.h"
#include "session/model/MainModel.h"
#include "support/ScopedTest.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsNan;
using History = QuestionnaireAnswerVO;
using Question = QuestionnaireQuestionVO;

namespace {

// The type of the answer picks its field: text goes to datastring, numbers to dataint. The scale
// is 1 to 7 unless given.
Value row(int occasion, int group, int question, const Value &answer, History::Scale scale = {1, 7})
{
    return Record{{"occasionid", occasion},          {"treatmentdatagroupid", group},
                  {"treatmentdatatypeid", question}, {answer.isString() ? "datastring" : "dataint", answer},
                  {"minvalue", scale.from},          {"maxvalue", scale.to}};
}

History historyOf(const ValueList &rows)
{
    History history;
    history.setData(rows);
    return history;
}

Question question(int group, int id, const char *sequence = "pre", const char *answer = "")
{
    return *BaseVO::create<Question>(Record{{"treatmentdatatypegroupid", group},
                                            {"treatmentdatatypeid", id},
                                            {"sequence", sequence},
                                            {"isstring", false},
                                            {"answer", answer}});
}

QList<int> idsOf(const QList<Question> &questions)
{
    QList<int> ids;
    for (const Question &each : questions)
        ids.append(each.treatmentdatatypeid);
    return ids;
}

} // namespace

TEST(QuestionnaireAnswers, NothingAnsweredScoresNothing)
{
    // The list holds a single null row, which must count as no data rather than as an occasion.
    const History history = historyOf({nullptr});

    EXPECT_FALSE(history.hasData());
    EXPECT_FALSE(history.attentionScale());
    EXPECT_EQ(history.beforeTrainingAttentionScore(), 0);
    EXPECT_EQ(history.attentionLevel(), "");
    EXPECT_THAT(history.motivationThresholds(), FieldsAre(0, 0));
    EXPECT_TRUE(history.goals().isEmpty());
    EXPECT_TRUE(history.attentionAnswers().isEmpty());
}

TEST(QuestionnaireAnswers, TheStatusFollowsTheKindsOfOccasion)
{
    const std::pair<QList<int>, History::Status> cases[] = {
        {{19, 72}, History::TQ_ANSWER_STATUS_NONE},
        {{13}, History::TQ_ANSWER_STATUS_BEFORE},
        {{66, 72}, History::TQ_ANSWER_STATUS_MID_TRAINING},
        {{13, 19, 13}, History::TQ_ANSWER_STATUS_AFTER},
    };
    for (const auto &[groups, status] : cases) {
        ValueList rows;
        // The size of the list serves as the occasion id, so each row is an occasion of its own.
        // In {13, 19, 13} the second 13 therefore comes after the training, while 19 and 72
        // without a start give no status.
        for (const int group : groups)
            rows.append(row(static_cast<int>(rows.size()), group, 1, 3));
        EXPECT_EQ(historyOf(rows).status(), status);
    }
}

TEST(QuestionnaireAnswers, ComparesTheFirstOccasionWithTheLastInWhateverOrderTheyCome)
{
    // The order of ids counts, not that of the rows: 9 is the first occasion, 20 lies in between
    // and 100 is the last. An answer of -1 stands for a question left open.
    const History history =
        historyOf({row(100, 13, 301, 6), row(100, 14, 314, -1), row(100, 15, 381, 0), row(20, 19, 402, 5),
                   row(20, 19, 401, 4), row(9, 14, 316, 2), row(9, 14, 314, 3), row(9, 13, 302, -1), row(9, 13, 301, 2),
                   row(9, 15, 395, "Read more"), row(9, 15, 381, 1)});

    // Question 302 was left open, so 301 alone makes the score.
    EXPECT_EQ(history.beforeTrainingAttentionScore(), 2);
    // Item 316 is reversed: an answer of 2 on a scale to 7 counts as 7 + 1 - 2 = 6. With the 3 of
    // item 314 the mean is 4.5.
    EXPECT_EQ(history.beforeTrainingMotivationScore(), (3 + 6) / 2.0);
    EXPECT_EQ(history.afterTrainingAttentionScore(), 6);
    // The only motivation answer of the last occasion is -1, which leaves nothing to average.
    EXPECT_EQ(history.afterTrainingMotivationScore(), 0);
    // Question 302 has no row in the last occasion, which gives NaN rather than -1.
    EXPECT_THAT(history.attentionAnswers(), ElementsAre(FieldsAre(301, 2, 6), FieldsAre(302, -1, IsNan())));
    // The third field is true for 381 because the last occasion has a row for it, even with the
    // value 0. Goal 395 has no such row.
    EXPECT_THAT(history.goals(), ElementsAre(FieldsAre(381, QString(), true, false, std::nullopt),
                                             FieldsAre(395, "Read more", false, false, std::nullopt)));
    // The answers are sorted by question, though 402 came before 401.
    EXPECT_THAT(history.midTrainingMotivationSessions(),
                ElementsAre(FieldsAre(20, 2, ElementsAre(FieldsAre(401, 4), FieldsAre(402, 5)))));
}

TEST(QuestionnaireAnswers, PercentageGoalsHaveAnOutcomeOnlyAfterTheTraining)
{
    ValueList rows{row(1, 69, 581, 40, {1, 100}), row(1, 71, 626, 1), row(1, 71, 627, 1), row(2, 72, 641, 80)};
    // Occasion 2 is still within the training, so the goals have no outcome yet.
    EXPECT_THAT(historyOf(rows).goals().first(), FieldsAre(626, QString(), std::nullopt, true, std::nullopt));
    EXPECT_EQ(historyOf(rows).afterTrainingAttentionScore(), 0);

    // A third occasion ends the training. Goal 626 has a row there and takes over its -1, while
    // 627 has none and counts as false without a value.
    rows.append(row(3, 71, 626, -1));
    EXPECT_THAT(historyOf(rows).goals(), ElementsAre(FieldsAre(626, QString(), true, true, -1),
                                                     FieldsAre(627, QString(), false, true, std::nullopt)));
}

TEST(QuestionnaireAnswers, AReversedAttentionItemUsesTheMotivationScaleWhereThereIsOne)
{
    // The reversed value is the top of the scale plus one, less the answer. Beside a motivation
    // row on 1 to 7 it is 7 + 1 - 1 = 7; alone, on its own scale, it is 4 + 1 - 1 = 4.
    const Value reversed = row(1, 16, 564, 1, {0, 4});
    EXPECT_EQ(historyOf({reversed, row(1, 17, 370, 3)}).beforeTrainingAttentionScore(), 7);
    EXPECT_EQ(historyOf({reversed}).beforeTrainingAttentionScore(), 4);
}

TEST(QuestionnaireAnswers, TheLevelFollowsTheThresholdsOfTheScale)
{
    // The level follows the mean of both answers. On 1 to 7, a mean of 3 is low, 3.5 average and
    // 4.5 high. On 1 to 100 the bounds belong to the upper level: 39.5 is low, but 40 is average
    // and 60 is high.
    const std::tuple<History::Scale, int, int, const char *> cases[] = {
        {{0, 4}, 1, 1, "low"},     {{0, 4}, 1, 2, "average"},     {{0, 4}, 2, 3, "high"},
        {{1, 7}, 3, 3, "low"},     {{1, 7}, 3, 4, "average"},     {{1, 7}, 4, 5, "high"},
        {{1, 100}, 39, 40, "low"}, {{1, 100}, 40, 40, "average"}, {{1, 100}, 60, 60, "high"},
    };
    for (const auto &[scale, first, second, level] : cases) {
        EXPECT_EQ(historyOf({row(1, 13, 301, first, scale), row(1, 13, 302, second, scale)}).attentionLevel(), level)
            << first << " and " << second << " of " << scale.to;
    }
    EXPECT_THAT(historyOf({row(1, 14, 314, 1, {0, 10})}).motivationThresholds(), FieldsAre(4, 6));

    // A row of group 72 alone provides no scale to derive thresholds from, so both are 0 and the
    // level is empty.
    const History unscaled = historyOf({row(1, 72, 641, 80)});
    EXPECT_EQ(unscaled.attentionLevel(), "");
    EXPECT_THAT(unscaled.motivationThresholds(), FieldsAre(0, 0));
}

using QuestionnaireQuestions = ScopedTest;

TEST_F(QuestionnaireQuestions, TheFilterDropsWhatIsAnsweredAndFoldsTheGoals)
{
    const QList<Question> all{question(13, 301, "pre", "4"), question(15, 381, "pre", "1"), question(14, 319),
                              question(15, 382), question(14, 375, "post")};

    const QList<Question> asked = Question::filterQuestions(all, {});

    // Question 301 is answered and 375 belongs to another sequence, so both drop out. The goals
    // become one question at the place of the first. Goal 381 stays among its options though it
    // has an answer, since 382 is still open.
    ASSERT_THAT(idsOf(asked), ElementsAre(381, 319));
    EXPECT_EQ(asked[0].type, Question::TOP3);
    EXPECT_EQ(asked[1].type, Question::SCALE);
    EXPECT_THAT(idsOf(asked[0].options), ElementsAre(381, 382));
    // The index refers to the unfiltered list: 301 and 381 have answers, so the first open
    // question is 319 at index 2.
    EXPECT_EQ(Question::getStartIndex(all), 2);
}

TEST_F(QuestionnaireQuestions, AfterTheTrainingOnlyTheChosenGoalsAreOffered)
{
    // Goals 382 and 395 were chosen before the training and 381 was not, so it is not offered
    // again.
    const History history = historyOf({row(1, 13, 301, 2), row(1, 15, 382, 1), row(1, 15, 395, "Read more")});

    const QList<Question> asked = Question::filterQuestions(
        {question(15, 381, "post"), question(15, 382, "post"), question(15, 395, "post")}, history);

    ASSERT_THAT(idsOf(asked.at(0).options), ElementsAre(382, 395));
    // The user's own goal is labelled with the text typed at the start, which comes from the
    // history.
    EXPECT_EQ(asked[0].options[1].label(), "Read more");
}

TEST_F(QuestionnaireQuestions, TextsPreferTheWordingForAfterTheTrainingAndAreHeld)
{
    MainModel::instance()->setStringResources({{"Gorvin_TQ_Question-301", "I listen"},
                                               {"Gorvin_TQ_Question_post-301", "I listened"},
                                               {"Gorvin_TQ_Heading_Group-13", "Attention"},
                                               {"Gorvin_TQ_Group-13-Scale-0", "Never"}});
    Question afterwards = question(13, 301, "post");
    afterwards.maxvalue = 1;
    // The answer options depend on the range, so init has to run again after maxvalue is changed.
    // It makes one option for each value, here 0 and 1.
    afterwards.init();

    EXPECT_EQ(question(13, 301, "mid").label(), "I listen");
    EXPECT_EQ(afterwards.label(), "I listened");
    EXPECT_EQ(afterwards.groupLabel(), "Attention");
    // Scale step 1 has no text, so its key is shown without the prefix used in the resources.
    EXPECT_THAT(afterwards.answersOptions,
                ElementsAre(FieldsAre("Never", 0, false), FieldsAre("TQ_Group-13-Scale-1", 1, false)));

    // With the resources gone, the label can only come from the question itself, which keeps a
    // text once it is found.
    MainModel::instance()->setStringResources({});
    EXPECT_EQ(afterwards.label(), "I listened");
}
