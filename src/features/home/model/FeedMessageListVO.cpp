/*
 * Keeps the loaded notifications as a flat list model and tells attached views about each change.
 * Changes to the set of rows go through Qt's begin and end calls, while a change of one row's
 * state goes through announce with the one role it affects. The message waiting for removal is
 * held as an id beside the list, and data compares it with each row it is asked for, so the mark
 * stays with its message when rows shift.
 */
#include "features/home/model/FeedMessageListVO.h"

#include "base/util/DateUtil.h"

#include <algorithm>
#include <utility>

int FeedMessageListVO::rowOf(double messageId) const
{
    const auto found = std::ranges::find(m_messages, messageId, &FeedMessageVO::messageId);
    return found == m_messages.end() ? -1 : int(found - m_messages.begin());
}

void FeedMessageListVO::insert(int row, const QList<FeedMessageVO> &messages)
{
    // An empty page would announce a last row before the first, such as 3 to 2, which
    // beginInsertRows does not accept.
    if (messages.isEmpty())
        return;
    beginInsertRows({}, row, row + int(messages.size()) - 1);
    // Row must lie between 0 and the size: 0 puts the messages in front, the size appends them.
    // Two messages at row 3 become rows 3 and 4.
    m_messages = m_messages.first(row) + messages + m_messages.sliced(row);
    endInsertRows();
}

void FeedMessageListVO::remove(int row)
{
    beginRemoveRows({}, row, row);
    m_messages.removeAt(row);
    endRemoveRows();
}

void FeedMessageListVO::clear()
{
    beginResetModel();
    m_messages.clear();
    endResetModel();
}

void FeedMessageListVO::setCollapsed(int row, bool collapsed)
{
    m_messages[row].setCollapsed(collapsed);
    announce(row, IsInFull);
}

void FeedMessageListVO::setDeletedId(double messageId)
{
    // The new id is stored before either row is announced, so a view that reads back at once sees
    // the new state. NaN equals nothing, so rowOf gives -1 for it and announce does nothing.
    announce(rowOf(std::exchange(m_deletedId, messageId)), IsDeleted);
    announce(rowOf(messageId), IsDeleted);
}

int FeedMessageListVO::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant FeedMessageListVO::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};

    const FeedMessageVO &message = m_messages.at(index.row());
    switch (role) {
    case Date:
        return DateUtil::getDateTimeFormattedString(message.date);
    case Heading:
        return message.message.heading;
    case Body:
        return message.displayBody();
    case IconName:
        return message.iconName();
    case IsAnnouncement:
        return message.isAnnouncement();
    case IsInFull:
        return message.collapsed();
    case IsDeleted:
        return message.messageId == m_deletedId;
    default:
        return {};
    }
}

QHash<int, QByteArray> FeedMessageListVO::roleNames() const
{
    return {{Date, "date"},
            {Heading, "heading"},
            {Body, "body"},
            {IconName, "iconName"},
            {IsInFull, "isInFull"},
            {IsDeleted, "isDeleted"},
            {IsAnnouncement, "isAnnouncement"}};
}

void FeedMessageListVO::announce(int row, Role role)
{
    if (row >= 0)
        emit dataChanged(index(row), index(row), {role});
}
