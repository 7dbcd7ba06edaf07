#include "base/reflections/Json.h"
#include "features/home/controller/FeedMessagesController.h"
#include "support/AppFixture.h"
#include "ui/navigation/AppViews.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

class FeedJourney : public AppFixture
{
protected:
    /// The higher `minute`, the newer the message.
    static Value message(int id, int minute, const QString &body = "Reached a new best index today.", int type = 3)
    {
        // The message field holds JSON as text, so heading and body are packed separately from the
        // record around them.
        const QByteArray json = Json::stringify(Record{{"heading", heading(id)}, {"body", body}});
        // Minute 11 becomes 10:11, and messages given the same minute carry equal dates.
        return Record{{"messageId", id},
                      {"messageType", type},
                      {"date", QDateTime({2026, 12, 28}, {10, 0}).addSecs(60 * minute)},
                      {"message", QString::fromUtf8(json)}};
    }

    static QString heading(int id) { return QString("Day %1 of 40 done").arg(id); }

    /// Messages whose ids are their minutes, newest first.
    static ValueList page(int newest, int oldest)
    {
        // Both ends count: page(20, 11) gives ten messages, and a newest below the oldest gives
        // none.
        ValueList messages;
        for (int id = newest; id >= oldest; --id)
            messages.append(message(id, id));
        return messages;
    }

    // One call uses the answer up, so two answers scripted in a row serve two successive calls.
    void answerOnce(const ValueList &messages) { standIn.script("get_feed_messages", {.value = messages, .times = 1}); }

    static QList<int> ids()
    {
        QList<int> ids;
        for (const FeedMessageVO &message : FeedMessagesController::instance()->feedMessagesVO()->messages())
            ids.append(int(message.messageId));
        return ids;
    }

    QList<int> argumentsOf(const char *method, int position) const
    {
        QList<int> values;
        for (const StandIn::Call &call : standIn.calls(method))
            values.append(call.args.at(position).toInt());
        return values;
    }

    // The third argument is the page number, counted from 1.
    QList<int> pagesAsked() const { return argumentsOf("get_feed_messages", 2); }
    // The tests below expect 0 for a deleted message, 1 for one shown in full and 2 for a
    // shortened one.
    QList<int> statusesSent() const { return argumentsOf("set_feed_message_status", 1); }

    void dragList(qreal distance)
    {
        // The start leaves room for the whole movement: -600 runs from y 620 up to 20, and 200
        // from 20 down to 220.
        drag("feedList", {0, distance}, QPointF(30, distance < 0 ? 620 : 20));
        settle();
    }

    // The share is of the row's own width; the tests expect 0.25 to delete nothing and 0.35 to
    // delete.
    void swipe(const char *row, qreal share)
    {
        drag(row, {share * find(row)->width(), 0}, QPointF(20, 50));
        settle();
    }
};

TEST_F(FeedJourney, PagesAsItScrollsAndReloadsEveryTenMinutes)
{
    signIn("coach");
    EXPECT_EQ(ids().size(), 10);
    for (int i = 0; i < 16; ++i)
        dragList(-600);
    // With 34 messages this is 3, and the pages asked for are 1, 2, 3, 4 and 4 again, five calls
    // in all.
    const int fullPages = int(ids().size()) / 10;
    EXPECT_GE(fullPages, 3);
    EXPECT_EQ(pagesAsked().size(), fullPages + 2) << "the last page is asked for twice, which ends the paging";
    QSet<double> types;
    for (const FeedMessageVO &message : FeedMessagesController::instance()->feedMessagesVO()->messages())
        types.insert(message.messageType);
    EXPECT_THAT(types, testing::UnorderedElementsAre(1, 3, 9, 10, 12, 23));

    standIn.clearCalls();
    advance(10min);
    settle();
    EXPECT_EQ(ids().size(), 10);

    // Leaving home must empty the feed and stop its reloading. Eleven minutes outlast the
    // ten-minute period, so a timer still running would add a second call to the one counted since
    // clearCalls().
    goToView(AppViews::DUMMY_VIEW);
    advance(11min);
    EXPECT_THAT(pagesAsked(), ElementsAre(1));
    EXPECT_TRUE(ids().isEmpty());
}

TEST_F(FeedJourney, TwoMessagesOfOneTimeAcrossAPageBoundaryBothShow)
{
    answerOnce(page(20, 11));
    signIn("coach");
    // Message 11 comes a second time and must be dropped by its id, while 99 shares its minute and
    // must stay. Message 98 has no date and unreadable JSON, so its row shows an empty date and
    // heading.
    answerOnce({message(11, 11), message(99, 11), Record{{"messageId", 98}, {"message", "{broken"}}});
    dragList(-600);

    EXPECT_THAT(ids().mid(9), ElementsAre(11, 99, 98));
    dragList(-600);
    EXPECT_EQ(text(find("feedDate", find("feedRow11"))), "");
    EXPECT_EQ(text(find("feedHeading", find("feedRow11"))), "");
}

TEST_F(FeedJourney, APullPutsNewMessagesAtTheTop)
{
    standIn.script("get_feed_messages", {.value = ValueList()});
    signIn("coach");
    dragList(200); // The first movement of a short list also reaches its end.
    standIn.clearScripts();
    standIn.clearCalls();

    answerOnce(page(3, 1));
    dragList(200);
    EXPECT_THAT(ids(), ElementsAre(3, 2, 1));

    // The first answer holds nothing already known, so the search goes on to page 2, which reaches
    // 3, 2 and 1 again. The two answers and the old list overlap, leaving 14 different messages.
    answerOnce(page(14, 5));
    answerOnce(page(4, 1));
    dragList(200);
    EXPECT_THAT(pagesAsked(), ElementsAre(1, 1, 2));
    EXPECT_EQ(ids().size(), 14);
    EXPECT_EQ(text(find("feedHeading", find("feedRow0"))), heading(14));
    EXPECT_TRUE(isReachable("feedRow0"));
}

TEST_F(FeedJourney, ATapShowsMoreOrLessAndTheServerRemembers)
{
    signIn("coach");
    const qreal inFull = find("feedRow0")->height();
    tap("feedRow0", QPointF(20, 60));
    EXPECT_LT(find("feedRow0")->height(), inFull);

    // The reload fetches the messages afresh, so the row stays short only if the stored status
    // comes back with them.
    advance(10min);
    settle();
    EXPECT_LT(find("feedRow0")->height(), inFull);
    tap("feedRow0", QPointF(20, 60));
    EXPECT_THAT(statusesSent(), ElementsAre(2, 1));
}

TEST_F(FeedJourney, ASwipeDeletesUnlessUndone)
{
    useTouch();
    answerOnce(page(9, 2) << message(1, 1));
    signIn("coach");

    swipe("feedRow1", 0.25);
    EXPECT_FALSE(isShown("undoButton"));
    swipe("feedRow1", 0.35);
    screenshot("home-feed-deleted");
    tap("undoButton");
    EXPECT_FALSE(isShown("undoButton"));
    EXPECT_TRUE(statusesSent().isEmpty());

    // The refill overtakes the removal, and brings the message again.
    answerOnce(page(9, 1) << message(0, 0, "Maintenance", 23));
    // Row 1 is message 8. The scripted refill still contains it, yet it must not reappear in the
    // list.
    swipe("feedRow1", 0.35);
    tap("feedTitle");
    EXPECT_THAT(statusesSent(), ElementsAre(0));
    EXPECT_THAT(ids(), ElementsAre(9, 7, 6, 5, 4, 3, 2, 1, 0));

    dragList(-600);
    // With 8 gone, row 8 is message 0, the one of type 23.
    swipe("feedRow8", 0.6);
    EXPECT_FALSE(isShown("undoButton")) << "an announcement stays";
    EXPECT_EQ(statusesSent().size(), 1);
}

TEST_F(FeedJourney, OneUsersMessagesNeverReachTheNext)
{
    signIn("coach");
    // The answer is held back until release(), so that it arrives after the coach has left.
    standIn.script("get_feed_messages", {.value = page(50, 41), .hold = true, .times = 1});
    allowPendingRequests(1);
    // The search for newer messages, which a pull starts too.
    FeedMessagesController::instance()->addFeedMessagesToBeginning();
    waitUntil([this] { return pagesAsked().size() == 2; }, "the coach's feed asks for newer messages");
    tap("logoutButton");
    signIn("trainee");
    // Taken before the release, so that a late message of the coach's would show as a difference.
    const QList<int> own = ids();

    ASSERT_EQ(standIn.release(), 1);
    allowPendingRequests(0);
    settle();
    EXPECT_EQ(ids(), own);
}

TEST_F(FeedJourney, LinksAreDeadForAUserWhoMayOnlyUseTheResourceCentre)
{
    // The two links differ in letter case and quotes, so both spellings must be recognised.
    answerOnce({message(2, 2, "<A HREF=\"event:USER_REFERENCE\">u1000001</A> trained"),
                message(1, 1, "<a href='event:USER_REFERENCE'>u1000001</a> trained")});
    signIn("student");
    EXPECT_FALSE(text(find("feedBody", find("feedRow1"))).contains("<a"));

    tap(find("feedBody", find("feedRow0")), QPointF(10, 8));
    EXPECT_FALSE(logText().contains("SHOW_USER_TRAINING_DETAILS"));
    EXPECT_EQ(currentView(), AppViews::HOME_VIEW);
}
