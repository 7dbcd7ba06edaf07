#include "features/questionnaire/business/QuestionnaireCommands.h"

#include "support/RequestTest.h"

using namespace CommandEvent;
using History = QuestionnaireAnswerVO;

// The commands are registered before each test, as run can only reach those that are known.
class QuestionnaireCommandsTest : public RequestTest
{
protected:
    QuestionnaireCommandsTest() { registerQuestionnaireCommands(); }
};

TEST_F(QuestionnaireCommandsTest, ADueQuestionnaireHasItsTextsAndIsOverOnceAnswered)
{
    // The texts have to be in the model before any label is read, otherwise the labels come out as
    // their bare TQ_ keys.
    model().setStringResources(run(GET_STRINGS, "en-US")->result);
    const std::tuple<const char *, const char *, History::Status> cases[] = {
        {"questions", "pre", History::TQ_ANSWER_STATUS_BEFORE},
        {"sliders", "pre", History::TQ_ANSWER_STATUS_BEFORE},
        {"halfway", "mid", History::TQ_ANSWER_STATUS_MID_TRAINING},
        {"finished", "post", History::TQ_ANSWER_STATUS_AFTER},
    };
    for (const auto &[account, sequence, status] : cases) {
        SCOPED_TRACE(account);
        logIn(account);
        const History earlier = run(GET_QUESTIONNAIRE_ANSWERS, account)->result;
        // The states are ordered by progress, so the one before answering must be lower than the
        // one expected afterwards.
        EXPECT_LT(earlier.status(), status);

        // The history read before the first answer decides what is asked for the whole loop.
        for (const auto &question : QuestionnaireQuestionVO::filterQuestions(run(GET_QUESTIONNAIRE)->result, earlier)) {
            EXPECT_EQ(question.sequence, sequence);
            EXPECT_FALSE(question.label().startsWith("TQ_") || question.groupLabel().startsWith("TQ_"));
            const QuestionnaireDataVO answer{static_cast<double>(question.treatmentdatatypeid),
                                             question.answersOptions.last().value};
            EXPECT_EQ(run(SET_ALDOVA_QUESTIONNAIRE_ANSWER, {answer})->result, Value(101));
        }

        // Both are fetched anew, which shows that the server has stored the answers.
        EXPECT_TRUE(run(GET_QUESTIONNAIRE)->result.isEmpty());
        EXPECT_EQ(run(GET_QUESTIONNAIRE_ANSWERS, account)->result.status(), status);
    }
}

TEST_F(QuestionnaireCommandsTest, ACoachReadsATraineesWholeHistory)
{
    logIn("coach");

    // The trainee's account is passed along, since the one logged in is the coach's.
    const History history = run(GET_QUESTIONNAIRE_ANSWERS, "graduate")->result;

    EXPECT_TRUE(history.beforeAndAfterDone());
    EXPECT_EQ(history.type(), History::TQ_TYPE_ADULT);
    EXPECT_EQ(history.goals().size(), 3);
    EXPECT_EQ(history.midTrainingMotivationSessions().size(), 2);
}

TEST_F(QuestionnaireCommandsTest, SendingAnswersLeavesThePanelAndFailsWithoutAPopup)
{
    logIn("questions");
    // Both flags start out opposite to what is expected below, so the test shows that the command
    // changes them.
    model().setShowLoginPanel(false);
    model().setNavigationPanelVisible(true);
    standIn.script("set_aldova_questionnaire_answer", {.errorDetails = "Full"});

    EXPECT_EQ(run(SET_ALDOVA_QUESTIONNAIRE_ANSWER, {{395, "Read more"}})->heard, FAILED);

    // The answers travel as a list of records even if there is just one, and free text stays a
    // string.
    EXPECT_EQ(standIn.calls("set_aldova_questionnaire_answer").last().args.at(1),
              Value(ValueList{Record{{"treatmentdatatypeid", 395}, {"value", "Read more"}}}));
    EXPECT_TRUE(model().showLoginPanel());
    EXPECT_FALSE(model().navigationPanelVisible());
    EXPECT_TRUE(popups.isEmpty());
    EXPECT_EQ(spinnerHides, 0);
}
