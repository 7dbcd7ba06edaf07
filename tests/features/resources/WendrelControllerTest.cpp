#include "features/resources/controller/WendrelController.h"
#include "base/reflections/Json.h"
#include "features/resources/business/WendrelEvents.h"
#include "session/model/PermissionsModel.h"
#include "support/RequestTest.h"
#include "ui/navigation/AppEvents.h"

#include <gmock/gmock.h>

namespace {

constexpr QLatin1StringView DONE_PATH{"/wendrel/resourcedone/"};

class WendrelControllerTest : public RequestTest
{
protected:
    WendrelControllerTest() { registerWendrelCommands(); }

    // A failed assertion in here leaves this function alone and not the calling test, which would
    // go on with the wrong tracks.
    void load(const QString &account = "trainee")
    {
        logIn(account);
        controller().getWendrelData();
        settle();
        ASSERT_EQ(model().tracks().size(), 2);
    }

    static WendrelController &controller() { return *WendrelController::instance(); }
    static WendrelModel &model() { return *WendrelModel::instance(); }
    // The id must belong to a loaded track, because the result of the search is dereferenced
    // without a check.
    static BaseResourceVO &resource(int id) { return *model().findResource(id); }
    static QString state() { return model().mainViewState()->state(); }
    static bool wendrelOnly() { return PermissionsModel::instance()->currentTemplate().core.wendrelOnly; }

    // Gives null when the resource is missing or of another kind. The template parameter hides the
    // Record type inside this function.
    template <typename Record>
    static std::shared_ptr<Record> typed(int id)
    {
        return std::dynamic_pointer_cast<Record>(model().findResource(id));
    }
};

} // namespace

TEST_F(WendrelControllerTest, ACompletionTakesEveryStatusFromTheReply)
{
    load();
    EXPECT_EQ(resource(102).resourceStatus(), "locked");
    EXPECT_EQ(resource(101).enableState(), "LAST_ENABLED");
    int refreshes = 0;
    // Counts the announcements: two statuses change in one reply, but the model reports them once.
    QObject::connect(&model(), &WendrelModel::resourcesStatesUpdated, [&] { ++refreshes; });

    // The details are opened first so that the return to the default state can be seen.
    model().mainViewState()->setState(MainViewStates::DETAILS);
    controller().resourceDone(101);
    settle();

    EXPECT_EQ(resource(101).resourceStatus(), "active");
    EXPECT_EQ(resource(102).resourceStatus(), "unlocked");
    EXPECT_EQ(resource(101).enableState(), "ENABLED");
    EXPECT_EQ(resource(102).enableState(), "LAST_ENABLED");
    // The boundary moves one step: 102 was the first locked resource, and once it is unlocked 103
    // takes that place.
    EXPECT_EQ(resource(103).enableState(), "FIRST_DISABLED");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(state(), "default");
    EXPECT_FALSE(wendrelOnly());
}

TEST_F(WendrelControllerTest, OnlyTheTextFalseClearsTheResourceCentreOnlyFlag)
{
    load();
    // The first case clears the flag and the second, "false" in lower case, must set it again, so
    // other values actively turn it on and do not merely leave it. The undefined value leaves the
    // key out of the reply.
    const std::pair<Value, bool> cases[] = {
        {"False", false}, {"false", true}, {"0", true}, {false, true}, {Value(), true}, {"True", true},
    };
    for (const auto &[flag, expected] : cases) {
        Record reply{{"resourceStatuses", Record{{"102", "locked"}}}};
        if (!flag.isUndefined())
            reply.set("wendrelOnly", flag);
        standIn.script(DONE_PATH, {.value = reply, .times = 1});
        controller().resourceDone(101, false);
        settle();
        EXPECT_EQ(wendrelOnly(), expected) << Json::stringify(flag).toStdString();
    }
    EXPECT_EQ(resource(101).resourceStatus(), "") << "a resource that the reply leaves out has no status";
    // An empty status counts as enabled, and 101 still stands right before the locked 102.
    EXPECT_EQ(resource(101).enableState(), "LAST_ENABLED");
}

TEST_F(WendrelControllerTest, AFailedOrIncompleteCompletionChangesNothingButTheState)
{
    load();
    // The second reply succeeds but has no resourceStatuses, so it is handled like the failure:
    // 102 stays locked and the view still leaves the details.
    const StandIn::Script scripts[] = {{.errorDetails = "Busy"}, {.value = Record{{"wendrelOnly", "False"}}}};
    for (const StandIn::Script &script : scripts) {
        standIn.script(DONE_PATH, script);
        model().mainViewState()->setState(MainViewStates::DETAILS);
        controller().resourceDone(101);
        settle();
        EXPECT_EQ(resource(102).resourceStatus(), "locked");
        EXPECT_EQ(state(), "default");
    }
    popups.clear();
}

TEST_F(WendrelControllerTest, ACueQuizTakesTheEarlierChoicesAndKeepsWhatWasTyped)
{
    load();
    // This copies the cue point, but its questions are held by shared pointers. What the
    // controller does to them is therefore visible both here and in the model.
    const CuePointVO cue = typed<VideoResourceVO>(101)->cuePoints.at(0);
    controller().optionsQuestionAnswer(41, {1, 9}, {.context = &model()});
    settle();

    const auto question = std::dynamic_pointer_cast<OptionsQuestionVO>(cue.quiz.at(0));
    // Marks an option that the server does not know as chosen, to show that the reply replaces old
    // choices and does not add to them.
    question->options[0].oldSelection = true;
    QObject caller;
    int failures = 0;
    controller().setSelectedQuiz(101, cue, &caller, {}, [&] { ++failures; });
    settle();
    EXPECT_FALSE(question->options[0].oldSelection);
    EXPECT_TRUE(question->options[1].oldSelection) << "a position that names no option is ignored";
    ASSERT_TRUE(model().selectedQuestionnaire());
    EXPECT_TRUE(model().selectedQuestionnaire()->isCuePoint);
    EXPECT_EQ(failures, 0);

    // An error and a successful reply without a quiz both reach the failure handler, which makes
    // two failures.
    for (const StandIn::Script &script : {StandIn::Script{.errorDetails = "No quiz"}, {.value = Record()}}) {
        standIn.script("/wendrel/quizstart/", script);
        controller().setSelectedQuiz(101, cue, &caller, {}, [&] { ++failures; });
        settle();
    }
    EXPECT_EQ(failures, 2);
    popups.clear();
}

TEST_F(WendrelControllerTest, AQuizResourceForgetsAFreeTextAnswerThatTheServerLacks)
{
    load();
    const auto quiz = typed<QuestionnaireResourceVO>(102);
    const auto text = std::dynamic_pointer_cast<FreeTextQuestionVO>(quiz->questionnaire.at(2));
    // Puts text in the answer that was never sent, so the reply to the start of the quiz has
    // something to clear.
    text->answer = "typed before";
    controller().onItemClick(quiz);
    EXPECT_EQ(state(), "default") << "a locked quiz does not open";

    quiz->setResourceStatus("unlocked");
    controller().onItemClick(quiz);
    // The view opens at once, before the reply has arrived; the answer is cleared when it does.
    EXPECT_EQ(state(), "details");
    settle();
    EXPECT_EQ(text->answer, "");
    EXPECT_EQ(model().selectedQuestionnaire()->resourceId, 102);

    // Since the view opens before the reply, a refused start has to close it again.
    standIn.script("/wendrel/questionnairestart/", {.errorDetails = "Closed"});
    controller().onItemClick(quiz);
    settle();
    EXPECT_EQ(state(), "default");
    popups.clear();
}

TEST_F(WendrelControllerTest, RequestsCarryTheirFieldsAndTheUsersCurriculum)
{
    for (const auto &[account, curriculum] : {std::pair{"trainee", "trainee"}, {"coach", "wendrel"}}) {
        // Drops the calls of the previous account, so that the counts below belong to this one.
        standIn.clearCalls();
        load(account);
        controller().videoProgress(101, 30);
        controller().devReset();
        settle();
        const Value progress = standIn.calls("/wendrel/videoprogress/").last().args;
        // The progress is given in seconds and sent in milliseconds: 30 becomes 30000.
        EXPECT_EQ(progress["progressMs"], Value(30000));
        EXPECT_EQ(progress["curriculumType"], Value(curriculum));
        EXPECT_THAT(standIn.calls("/wendrel/devreset/").last().args.record().size(), 2);
        // One call comes from load and one follows the reset.
        EXPECT_EQ(standIn.calls("/wendrel/init/").size(), 2) << "the reset loads the tracks again";
    }
}

TEST_F(WendrelControllerTest, AFreeTextAnswerIsAlwaysSentAsText)
{
    load();
    // A null QString and an empty one must both arrive as an empty text, so the type is checked as
    // well as the contents.
    for (const auto &[typed, sent] : {std::pair{QString(), ""}, {"", ""}, {"In my own words", "In my own words"}}) {
        controller().freeTextQuestionAnswer(7, typed, {.context = &controller()});
        settle();
        const Value answer = standIn.calls("/wendrel/questionanswer/").last().args["answer"];
        EXPECT_TRUE(answer.isString()) << "an untouched answer is the empty text, not null";
        EXPECT_EQ(answer.toString(), sent);
    }
}

TEST_F(WendrelControllerTest, AReplyThatArrivesAfterALogoutChangesNothing)
{
    load();
    // The held reply would turn the flag on if it were still applied, which is what the last check
    // looks for.
    standIn.script(DONE_PATH, {.value = Record{{"resourceStatuses", Record()}, {"wendrelOnly", "True"}}, .hold = true});
    controller().resourceDone(101);
    waitForCalls(DONE_PATH, 1);
    emit AppEvents::instance()->sessionCleared();
    EXPECT_TRUE(model().tracks().isEmpty());

    standIn.release();
    settle();
    EXPECT_FALSE(wendrelOnly());
}

TEST_F(WendrelControllerTest, TracksWithAResourceOfNoKnownKindLeaveTheLoadedOnes)
{
    load();
    // The type differs from a known one in case alone, so mapping the new tracks fails. The model
    // keeps its two tracks, and the failure is reported in a popup that names the command.
    const Value tracks = ValueList{Record{
        {"trackType", "guided"}, {"resources", ValueList{Record{{"resourceId", 9}, {"resourceType", "Video"}}}}}};
    standIn.script("/wendrel/init/", {.value = Record{{"tracks", tracks}}});
    controller().getWendrelData();
    settle();
    EXPECT_EQ(model().tracks().size(), 2);
    EXPECT_EQ(popups, QStringList{"Command failed: INIT_WENDREL_EVENT\n"});
    popups.clear();
}
