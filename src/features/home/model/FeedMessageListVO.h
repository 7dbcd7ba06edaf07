#pragma once

#include "features/home/vo/FeedMessageVO.h"

#include <QAbstractListModel>

/// The notifications that have been loaded, newest first, as the rows of a list.
class FeedMessageListVO : public QAbstractListModel
{
public:
    const QList<FeedMessageVO> &messages() const { return m_messages; }
    /// -1 for an id that is not in the list.
    int rowOf(double messageId) const;

    void insert(int row, const QList<FeedMessageVO> &messages);
    void remove(int row);
    void clear();
    void setCollapsed(int row, bool collapsed);

    /// The message that was swiped away and waits for its removal or for "Undo"; NaN for none. It is kept by id, since
    /// rows are recycled and the feed may be reloaded meanwhile.
    double deletedId() const { return m_deletedId; }
    void setDeletedId(double messageId);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Date = Qt::UserRole, Heading, Body, IconName, IsAnnouncement, IsInFull, IsDeleted };

    void announce(int row, Role role);

    QList<FeedMessageVO> m_messages;
    double m_deletedId = Ecma::NaN;
};
