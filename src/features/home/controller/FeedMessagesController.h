#pragma once

#include "base/platform/AppScope.h"
#include "base/platform/Timer.h"
#include "base/util/CallScope.h"
#include "features/home/model/FeedMessageListVO.h"

/// Loads the notifications feed page by page, reloads it every ten minutes, and tells the server what the user has
/// done with a message. At most one page request is out at a time.
class FeedMessagesController : public QObject, public Singleton<FeedMessagesController>
{
    Q_OBJECT

public:
    static constexpr std::chrono::minutes UPDATE_FEEDMESSAGE_DELAY{10};
    static constexpr int ITEMS_PER_PAGE = 10;

    FeedMessageListVO *feedMessagesVO() { return &m_feed; }
    bool messagesLoading() const { return m_messagesLoading; }

    /// Starts over from the first page, and starts the ten minutes afresh.
    void reloadFeedMessages();
    /// Loads the next older page.
    void addFeedMessages();
    /// Looks for messages that are newer than the first.
    void addFeedMessagesToBeginning();
    /// Empties the feed and stops reloading it.
    void reset();

    /// Switches a body between one line and its full text.
    void changeFeedMessageStatus(int row);
    /// Removes the message that was swiped away, if there is one.
    void commitRemoval();

signals:
    void messagesLoadingChanged();

private:
    friend class AppScope;
    using Messages = QList<FeedMessageVO>;

    FeedMessagesController();

    void clearFeedMessages();
    void requestPage(int page, const std::function<void(const Messages &)> &onPage);
    void appendOlder(const Messages &page);
    void searchNewer(int page, const Messages &found);
    void add(int row, Messages messages);
    void setLoading(bool loading);

    FeedMessageListVO m_feed;
    QList<double> m_removedIds; ///< A page request can overtake a removal, and bring the message back.
    Timer m_updateTimer;
    CallScope m_pageRequest;
    bool m_messagesLoading = false;
    bool m_noMoreFeedMessages = false;
};
