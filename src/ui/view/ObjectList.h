#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// A list of objects for a `Repeater`, whose delegates each take theirs as `entry`. It does not own them.
class ObjectList : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    void append(QObject *entry);
    /// Does nothing for an object that is not in the list.
    void remove(QObject *entry);

    /// A copy, which stays valid while the entries remove themselves.
    template <typename T>
    QList<T *> entries() const
    {
        QList<T *> result;
        for (QObject *entry : m_entries)
            result.append(static_cast<T *>(entry));
        return result;
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QObject *> m_entries;
};
