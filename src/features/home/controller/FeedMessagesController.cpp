/*
 * Fills the notifications feed page by page, adding older messages at the end and newer ones at
 * the top, and reports changed or removed messages to the server. Loads go through `requestPage`,
 * and `m_messagesLoading` keeps a second one from starting until `add` or a failure ends the
 * first. A timer regularly empties the list and loads it afresh until the session is cleared.
 * Removal takes two steps: the model holds the id of the deleted message, and `commitRemoval`
 * makes it final.
 */
#include "features/home/controller/FeedMessagesController.h"

#include "base/util/Logger.h"
#include "features/home/business/FeedEvents.h"
#include "session/business/Commands.h"
#include "session/model/PermissionsModel.h"
#include "ui/navigation/AppEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A list this short may not scroll, so it could never reach its end to ask for more.
constexpr int REFILL_AT_ROWS = 8;

// Two messages with the same date and body count as one, even where `equals` tells them apart.
bool isPresent(const FeedMessageVO &message, const QList<FeedMessageVO> &messages)
{
    return std::ranges::any_of(messages, [&](const FeedMessageVO &other) {
        return other.equals(message) || (other.date == message.date && other.message.body == message.message.body);
    });
}

void sendStatus(double messageId, int status)
{
    Commands::runEvent(CommandEvent::SET_FEED_MESSAGE_STATUS, {messageId, status});
}

} // namespace

FeedMessagesController::FeedMessagesController()
{
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, &FeedMessagesController::reset);
    connect(&m_updateTimer, &Timer::timeout, this, [this] {
        Logger::logDebug("FeedMessagesController onUpdateTimer");
        reloadFeedMessages();
    });
}

void FeedMessagesController::reloadFeedMessages()
{
    Logger::logDebug("FeedMessagesController reloadFeedMessages");
    // Clearing first gives up the running request and lowers the loading flag; otherwise
    // `addFeedMessages` could refuse to load.
    clearFeedMessages();
    addFeedMessages();
    m_updateTimer.start(UPDATE_FEEDMESSAGE_DELAY);
}

void FeedMessagesController::addFeedMessages()
{
    Logger::logDebug("Feed messages check, noMoreFeedMessages: " + Value(m_noMoreFeedMessages).toString(),
                     " messagesLoading:" + Value(m_messagesLoading).toString());
    // The next page follows from the number of rows. With 10 to a page, 25 rows ask for 25 / 10 +
    // 1 = page 3, whose first rows may be listed already; `appendOlder` drops those.
    if (!m_noMoreFeedMessages && !m_messagesLoading)
        requestPage(m_feed.rowCount() / ITEMS_PER_PAGE + 1, [this](const Messages &page) { appendOlder(page); });
}

void FeedMessagesController::addFeedMessagesToBeginning()
{
    if (m_feed.messages().isEmpty()) {
        // An empty list has no newest message to compare with, so it loads as if for the first
        // time, even if the end had been reached before.
        m_noMoreFeedMessages = false;
        addFeedMessages();
    } else if (!m_messagesLoading) {
        searchNewer(1, {});
    }
}

void FeedMessagesController::reset()
{
    m_updateTimer.stop();
    // `clearFeedMessages` does not do this itself, as it also serves the timed reload, while the
    // end of a session must drop a pending removal.
    m_feed.setDeletedId(Ecma::NaN);
    clearFeedMessages();
}

void FeedMessagesController::changeFeedMessageStatus(int row)
{
    if (row < 0 || row >= m_feed.rowCount())
        return;
    m_feed.setCollapsed(row, !m_feed.messages().at(row).collapsed());
    // The message is read again after the change, so what is sent is what the model now holds.
    sendStatus(m_feed.messages().at(row).messageId, m_feed.messages().at(row).status);
}

void FeedMessagesController::commitRemoval()
{
    const double messageId = m_feed.deletedId();
    if (std::isnan(messageId))
        return;

    sendStatus(messageId, FeedMessageVO::Removed);
    // The list may have been reloaded since the message was marked, so its row can be missing; the
    // status is sent either way.
    if (const int row = m_feed.rowOf(messageId); row >= 0)
        m_feed.remove(row);
    m_feed.setDeletedId(Ecma::NaN);
    // Must come before the refill below, whose page may still contain the message; `add` filters
    // by these ids.
    m_removedIds.append(messageId);
    if (m_feed.rowCount() <= REFILL_AT_ROWS)
        addFeedMessages();
}

void FeedMessagesController::clearFeedMessages()
{
    m_pageRequest.reset();
    m_feed.clear();
    m_removedIds.clear();
    m_noMoreFeedMessages = false;
    setLoading(false);
}

void FeedMessagesController::requestPage(int page, const std::function<void(const Messages &)> &onPage)
{
    setLoading(true);
    Logger::logDebug("Adding notifications from page:", page);
    // Without this, a request that fails or is dropped would leave the flag up and block later
    // loads.
    const auto giveUp = [this] { setLoading(false); };
    Commands::runEvent(CommandEvent::GET_FEED_MESSAGES, page,
                       {.context = m_pageRequest.renew(), .success = onPage, .fault = giveUp, .dropped = giveUp});
}

/// Removals and new messages shift the server's pages, so a page may overlap with the list.
void FeedMessagesController::appendOlder(const Messages &page)
{
    Messages older = page;
    if (!m_feed.messages().isEmpty()) {
        const FeedMessageVO &last = m_feed.messages().last();
        // An empty page, or one ending with the message that already ends the list, means there is
        // nothing older. It is compared before the new rows go in.
        m_noMoreFeedMessages = page.isEmpty() || page.last().equals(last);
        older.removeIf([&](const FeedMessageVO &message) {
            // Messages later than the list's last do not belong at its end, and those already
            // listed would appear twice. Without a valid date only the second test applies.
            return (last.date.isValid() && message.date > last.date) || m_feed.rowOf(message.messageId) >= 0;
        });
    }
    add(m_feed.rowCount(), older);
}

// Goes back from page 1 until a page holds something already known, carrying the finds along in
// `found` so that the list changes once, at the end.
void FeedMessagesController::searchNewer(int page, const Messages &found)
{
    requestPage(page, [this, page, found](const Messages &answer) {
        Messages newer = found;
        for (const FeedMessageVO &message : answer) {
            const bool isLater = message.date > m_feed.messages().value(0).date;
            if (isLater && !isPresent(message, m_feed.messages()) && !isPresent(message, newer))
                newer.append(message);
        }

        // Goes on only if the whole page was new. With 10 to a page, a full first page leads to
        // page 2; if 4 of its messages are new, 14 is not 10 + 10 and the search ends.
        if (!answer.isEmpty() && newer.size() == found.size() + answer.size())
            searchNewer(page + 1, newer);
        else
            add(0, newer);
    });
}

/// Ends a load.
void FeedMessagesController::add(int row, Messages messages)
{
    // The server's answer may predate a removal, so messages removed since the last clearing are
    // taken out here, for older and newer pages alike.
    messages.removeIf([this](const FeedMessageVO &message) { return m_removedIds.contains(message.messageId); });
    for (FeedMessageVO &message : messages)
        message.linksEnabled = !PermissionsModel::instance()->currentTemplate().core.wendrelOnly;
    setLoading(false);
    m_feed.insert(row, messages);
}

void FeedMessagesController::setLoading(bool loading)
{
    // `exchange` stores the new value and returns the old one, so the signal goes out only on a
    // real change, not for each page of a search.
    if (std::exchange(m_messagesLoading, loading) != loading)
        emit messagesLoadingChanged();
}
