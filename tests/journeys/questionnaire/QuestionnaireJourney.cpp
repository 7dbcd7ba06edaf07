#include "journeys/login/LoginFixture.h"
#include "ui/navigation/UIController.h"

#include <QMap>

namespace {

constexpr QLatin1StringView STORE{"set_aldova_questionnaire_answer"};

using Answers = QMap<int, Value>;

class QuestionnaireJourney : public LoginFixture
{
protected:
    void begin(const QString &account)
    {
        launch();
        submitLogin(account);
        // Declines the remember-password question, which stands between the login and the home
        // screen.
        tap("noButton");
        tap("goToTrainingsButton");
    }

    /// Goes to the first of the three scale questions that are asked during a training.
    void beginCheckpoint()
    {
        begin("halfway");
        tap("okButton");
    }

    // Rows count from 0 while the stored values count from 1, so ticking row 4 is stored as 5.
    void tick(int row) { tapNth("checkbox", row); }
    void next() { tap("navigationButton"); }
    bool mayGoOn() const { return isReachable("navigationButton"); }
    QString progress() const { return property("quizLabel", "html").toString(); }

    void answer(int row)
    {
        tick(row);
        next();
    }

    void slideTo(qreal share, int slider = 0)
    {
        QQuickItem *track = findAll("slider").at(slider);
        // The usable track starts 16 in from either end. On a slider 232 wide, a share of 0 taps
        // at 16, 0.5 at 116 and 1 at 216.
        tap(track, QPointF(16 + share * (track->width() - 32), track->height() / 2));
    }

    QList<int> sentQuestions() const
    {
        QList<int> ids;
        // A call carries a list of answers, and the first one stands for the batch. A batch sent
        // again is listed again, which is how a retry shows.
        for (const StandIn::Call &call : standIn.calls(STORE))
            ids.append(call.args.at(1).at(0)["treatmentdatatypeid"].toInt());
        return ids;
    }

    /// What the server has made of a questionnaire, which it lists only once that is complete.
    Answers stored(const QString &account) const
    {
        const Value user = standIn.logIn(account);
        // An empty list means that no question is left open, so this fails if the run stopped
        // halfway.
        EXPECT_EQ(standIn.call("get_questionnaire", {user["token"]}, user), Value(ValueList()));
        Answers answers;
        // A row holds either a number or a text. The number is taken when there is one, and the
        // text otherwise, as for a goal in the user's own words.
        for (const Value &row : standIn.call("get_questionnaire_answers", {account, user["token"]}, user).elements())
            answers[row["treatmentdatatypeid"].toInt()] = row["dataint"].isNull() ? row["datastring"] : row["dataint"];
        return answers;
    }

    void expectTraining() { EXPECT_EQ(launches.size(), 1); }
};

} // namespace

TEST_F(QuestionnaireJourney, ScalesAndGoalsLeadToTheTraining)
{
    begin("questions");
    EXPECT_TRUE(showsMessage("TQ_StartAlertPreTraining"));
    screenshot("questionnaire-alert");
    tap("okButton");

    EXPECT_EQ(progress(), "Question 1 of 9");
    // Nothing is ticked yet, so Return must not move on; otherwise the progress checked below
    // would be ahead.
    press(Qt::Key_Return);
    tick(3);
    // A second tick on the same row takes the answer back.
    tick(3);
    EXPECT_FALSE(mayGoOn());
    tick(3);
    // Ticking another row replaces the first choice: question 301 is stored as 2, for row 1, and
    // not as 4.
    tick(1);
    screenshot("questionnaire-scale");
    press(Qt::Key_Return);
    // The second Return comes before the next question has settled and must not skip it.
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(progress(), "Question 2 of 9");
    EXPECT_FALSE(mayGoOn());

    for (int question = 2; question <= 8; ++question) {
        EXPECT_EQ(isShown("okButton"), question == 5) << "only a new group is announced";
        if (isShown("okButton"))
            tap("okButton");
        answer(4);
    }

    EXPECT_EQ(text("navigationButton"), "Finish");
    // Goals are optional, so the last page can be finished with nothing ticked.
    EXPECT_TRUE(mayGoOn());
    for (const int row : {0, 2, 4})
        tick(row);
    // With three goals ticked, the remaining ones are locked.
    EXPECT_FALSE(isReachable(findAll("checkbox").at(1)));
    type("textArea", "Learn a poem");
    press(Qt::Key_Return);
    // Return starts a new line in the text and Backspace removes it. Had Return done nothing,
    // Backspace would have eaten the last letter and the stored goal would differ.
    press(Qt::Key_Backspace);
    screenshot("questionnaire-goals");
    next();

    expectTraining();
    const Answers expected{{301, 2}, {302, 5}, {303, 5}, {304, 5}, {314, 5}, {315, 5},
                           {316, 5}, {319, 5}, {381, 1}, {383, 1}, {385, 1}, {395, "Learn a poem"}};
    EXPECT_EQ(stored("questions"), expected);
}

TEST_F(QuestionnaireJourney, SlidersAndRatedGoals)
{
    begin("finished");
    tap("okButton");
    EXPECT_FALSE(isShown("thumb"));
    screenshot("questionnaire-slider-open");

    slideTo(0);
    // Dragging far past the end stops at the highest value, stored as 100.
    drag("slider", {800, 0}, QPointF(16, 20));
    next();

    slideTo(0.3);
    screenshot("questionnaire-slider");
    // Declining to answer replaces the value already chosen: the thumb disappears and -1 is
    // stored.
    tap("notAnswerCheckBox");
    EXPECT_FALSE(isShown("thumb"));
    next();

    while (!isShown("goalLabel")) {
        if (isShown("okButton"))
            tap("okButton");
        slideTo(0);
        next();
    }

    EXPECT_FALSE(isShown("freeText"));
    slideTo(0.25, 0);
    tap(findAll("notAnswerCheckBox").at(1));
    // Two of the three goals are dealt with, one by a rating and one by declining. The third is
    // still open and holds the page.
    EXPECT_FALSE(mayGoOn());
    screenshot("questionnaire-rating");
    slideTo(1, 2);
    next();

    expectTraining();
    const Answers answers = stored("finished");
    EXPECT_EQ(answers[581], Value(100));
    EXPECT_EQ(answers[582], Value(-1));
    EXPECT_EQ(answers[583], Value(1));
    ValueList ratings;
    for (const Value &goal : standIn.calls(STORE).last().args.at(1).elements())
        ratings.append(goal["value"]);
    // The slider runs from 1 to 100, so a quarter of the way is 1 + 0.25 * 99 = 25.75, sent as 26.
    // The declined goal is -1 and the far end 100.
    EXPECT_EQ(ratings, (ValueList{26, -1, 100}));
}

// Each view goes before its skin would see it half destroyed: no binding of a slider's skin may fail.
TEST_F(QuestionnaireJourney, ARunThatEndsOnASliderStartsTheTrainingCleanly)
{
    // A checkpoint of slider questions, so that the run ends on one.
    ValueList checkpoint;
    for (const int id : {641, 642}) {
        checkpoint.append(Record{{"treatmentdatatypeid", id},
                                 {"treatmentdatatypegroupid", 72},
                                 {"orderingroup", id - 640},
                                 {"sequence", "mid"},
                                 {"minvalue", 1},
                                 {"maxvalue", 100},
                                 {"isstring", false},
                                 {"answer", ""}});
    }
    standIn.script("get_questionnaire", {.value = checkpoint});
    beginCheckpoint();
    slideTo(0.5);
    next();
    settle();
    EXPECT_EQ(text("navigationButton"), "Finish");
    slideTo(1);
    next();
    settle();
    expectTraining();
    EXPECT_THAT(sentQuestions(), (QList{641, 642}));
}

TEST_F(QuestionnaireJourney, ClosingOnASliderLogsOutCleanly)
{
    begin("sliders");
    tap("okButton");
    slideTo(0.5);
    tap("closeIconGroup");
    settle();
    EXPECT_TRUE(isAtTheForm());
}

TEST_F(QuestionnaireJourney, ASecondAnswerWaitsForTheFirst)
{
    beginCheckpoint();
    standIn.script(STORE, {.hold = true});
    allowPendingRequests(2);
    answer(0);
    EXPECT_EQ(progress(), "Question 2 of 3");
    // The first answer is still held. The second is sent as well, but the page stays at question 2
    // and input is blocked until the server has answered.
    answer(1);
    waitUntil([&] { return sentQuestions().size() == 2; });
    EXPECT_EQ(progress(), "Question 2 of 3");
    EXPECT_TRUE(UIController::instance()->isInputBlocked());

    allowPendingRequests(0);
    standIn.release();
    settle();
    EXPECT_EQ(progress(), "Question 3 of 3");
    EXPECT_FALSE(UIController::instance()->isInputBlocked());
}

TEST_F(QuestionnaireJourney, AnEarlierBatchThatFailsIsNotLostBehindALaterOne)
{
    beginCheckpoint();
    answer(0);
    // Each script serves one call, in this order: the answer to question 402 will fail with 103
    // and the one to 403 will succeed, both only once released.
    standIn.script(STORE, {.value = 103, .hold = true, .times = 1});
    standIn.script(STORE, {.hold = true, .times = 1});
    allowPendingRequests(2);
    answer(1);
    waitUntil([&] { return sentQuestions().size() == 2; });
    answer(2);
    waitUntil([&] { return sentQuestions().size() == 3; });

    allowPendingRequests(0);
    standIn.release();
    settle();
    EXPECT_TRUE(showsMessage("Error"));
    screenshot("questionnaire-retry");
    tap("yesButton");

    expectTraining();
    // Only the failed batch is sent again, after the later one that succeeded.
    EXPECT_EQ(sentQuestions(), (QList{401, 402, 403, 402}));
    EXPECT_EQ(stored("halfway")[402], Value(2));
}

TEST_F(QuestionnaireJourney, NoAnswerIsLostWithTheConnection)
{
    beginCheckpoint();
    standIn.setOn(StandIn::GATEWAYS, false);
    standIn.setOn(StandIn::MEDIA, false);
    answer(6);
    EXPECT_TRUE(showsMessage("Offline"));
    tap("yesButton");
    // The retry has failed too, and its message must replace the earlier one and not pile up on
    // it.
    EXPECT_EQ(findAll("yesButton").size(), 1);
    EXPECT_FALSE(UIController::instance()->isInputBlocked());

    standIn.setOn(StandIn::GATEWAYS, true);
    standIn.setOn(StandIn::MEDIA, true);
    tap("yesButton");
    answer(0);
    answer(0);
    expectTraining();
    // Row 6 was answered while the servers were off, and its value 7 has arrived all the same.
    EXPECT_EQ(stored("halfway")[401], Value(7));
}

TEST_F(QuestionnaireJourney, LoggingOutDropsWhatFailedAndTheNextRunGoesOnFromWhatWasStored)
{
    beginCheckpoint();
    answer(0);
    standIn.script(STORE, {.status = 500, .times = 2});
    answer(0);
    EXPECT_TRUE(showsMessage("ServerTimeout"));
    tap("noButton");
    EXPECT_TRUE(isAtTheForm());

    // Cleared before the new login, so that a dropped answer sent after all would show up in the
    // check at the end.
    standIn.clearCalls();
    submitLogin("halfway");
    // The question was declined in the first run and may not be asked again, so it is answered
    // only if it appears.
    if (isShown("noButton"))
        tap("noButton");
    tap("goToTrainingsButton");
    tap("okButton");
    // The first answer was stored and the second was dropped, so the run resumes at the second
    // question.
    EXPECT_EQ(progress(), "Question 2 of 3");
    tap("closeIconGroup");
    EXPECT_TRUE(isAtTheForm());
    EXPECT_THAT(sentQuestions(), testing::IsEmpty());
}

TEST_F(QuestionnaireJourney, WithEverythingAnsweredTheTrainingStartsAtOnce)
{
    // The one question listed already has an answer, so no announcement needs an OK before the
    // training starts.
    standIn.script("get_questionnaire", {.value = ValueList{Record{{"treatmentdatatypeid", 401}, {"answer", "3"}}}});
    begin("halfway");
    expectTraining();
}
