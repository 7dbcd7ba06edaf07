/*
 * Drives the question views without a screen: a slider, a choice of goals and a quiz with options.
 * Each test builds a question record, hands it to a view and acts as the user would by tapping,
 * toggling or typing. It then reads the answer or whether the user may go on. Steps within a test
 * build on each other, since the views keep their state.
 */
#include "features/questionnaire/view/questions/OptionsQuizesComponent.h"
#include "features/questionnaire/view/questions/QuestionnaireComponentNew.h"
#include "features/questionnaire/view/questions/Top3QuestionnaireComponent.h"
#include "support/ScopedTest.h"

namespace {

class QuestionViewsTest : public ScopedTest
{
protected:
    // The goals are copies of the question taken before it has options, so they have none of their
    // own.
    static std::shared_ptr<QuestionnaireQuestionVO> percentage(int group, const char *sequence = "pre", int goals = 0)
    {
        auto question = BaseVO::create<QuestionnaireQuestionVO>(
            Record{{"treatmentdatatypegroupid", group}, {"sequence", sequence}, {"minvalue", 0}, {"maxvalue", 100}});
        question->options = QList<QuestionnaireQuestionVO>(goals, *question);
        return std::make_shared<QuestionnaireQuestionVO>(*question);
    }
};

} // namespace

TEST_F(QuestionViewsTest, ASliderTakesTheTappedPointButForATapOnItsThumb)
{
    QuestionnaireComponentNew view(percentage(67));
    QuestionnaireSlider &slider = *view.slider();
    // Group 67 borrows the scale labels of group 14.
    EXPECT_EQ(slider.scaleLabels(), (QStringList{"TQ_Group-14-Scale-1", "TQ_Group-14-Scale-4", "TQ_Group-14-Scale-7"}));

    // The thumb travels 1000 pixels.
    const std::pair<qreal, int> taps[] = {{10, 0}, {1025, 100}, {516, 50}, {530, 50}, {390, 37}, {441, 43}};
    // The bar is 1032 wide and the thumb 32, so the value is (x - 16) / 10, held within 0 to 100:
    // 441 gives 42.5 and rounds to 43. The order matters: after 516 the thumb covers 500 to 532,
    // so 530 keeps 50 where it would otherwise give 51.
    for (const auto &[x, value] : taps) {
        slider.tapAt(x, 1032);
        EXPECT_EQ(slider.answer(), value) << x;
    }

    slider.toggleNotAnswered();
    // Taking back "not answered" does not bring back the 43 from before.
    slider.toggleNotAnswered();
    EXPECT_FALSE(slider.answer());
}

TEST_F(QuestionViewsTest, GoalsOnTheLongScaleAskForThreeOrForOneOfOnesOwn)
{
    Top3QuestionnaireComponent view(percentage(68, "pre", 5));
    view.choices()->toggle(0);
    view.choices()->toggle(1);
    EXPECT_FALSE(view.isNextEnabled());
    // A goal in the user's own words is enough, even with fewer than three chosen.
    view.setFreeText("Swim");
    EXPECT_TRUE(view.isNextEnabled());
    view.setFreeText("");

    view.choices()->toggle(2);
    // A fourth choice is not taken while three are set, so the data stays at three.
    view.choices()->toggle(3);
    EXPECT_TRUE(view.isNextEnabled());
    EXPECT_EQ(view.getData().size(), 3);

    // Dropping goal 0 makes room for goal 3, which brings the choice back to three.
    view.choices()->toggle(0);
    view.choices()->toggle(3);
    EXPECT_TRUE(view.isNextEnabled());

    const Top3QuestionnaireComponent nothingToRate(percentage(68, "post"));
    EXPECT_TRUE(nothingToRate.hasNothingToAsk() && nothingToRate.isNextEnabled());
    EXPECT_TRUE(nothingToRate.getData().isEmpty());
}

TEST_F(QuestionViewsTest, AnOptionsQuestionIsCorrectWithExactlyTheCorrectOptions)
{
    // Option 0 was chosen in an earlier attempt.
    const std::tuple<Value, QList<int>, bool> cases[] = {
        {ValueList{0, 2}, {2}, true},    {ValueList{0, 2}, {}, false}, {ValueList{0, 2}, {1, 2}, false},
        {ValueList{0, 9, -1}, {}, true}, {Value(), {}, false},         {Value(), {0}, true},
    };
    for (const auto &[correct, taps, expected] : cases) {
        // The record is created through the base type, which picks the class. The cast would give
        // null for another kind of question.
        const auto question = std::dynamic_pointer_cast<OptionsQuestionVO>(BaseVO::createShared<BaseQuestionVO>(
            Record{{"questionId", 1}, {"options", QStringList{"a", "b", "c"}}, {"correctIndexes", correct}}));
        question->options[0].oldSelection = true;
        OptionsQuizesComponent view(question);
        for (const int row : taps)
            view.choices()->toggle(row);
        // The earlier choice of option 0 counts along, so with 0 and 2 correct a tap on 2
        // completes the answer and a tap on 1 spoils it. Indexes 9 and -1 name no option and are
        // ignored. With no correct indexes given, an answer without taps is still not correct.
        EXPECT_EQ(view.isCorrect(), expected) << testing::PrintToString(correct) << testing::PrintToString(taps);
    }
}
