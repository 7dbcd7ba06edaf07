#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The pages of a paged container as its skin shows them. A change touches only the pages that it concerns, so the
/// others keep their skins.
class PageRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a paged container")

public:
    struct Page
    {
        QPointer<QObject> view; ///< Null until built.
        int position = -1;      ///< -1 while taken out of the row.
        qreal opacity = 1;

        bool operator==(const Page &) const = default;
    };

    using QAbstractListModel::QAbstractListModel;

    void assign(const QList<Page> &pages);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { ViewRole = Qt::UserRole, PositionRole, OpacityRole };

    QList<Page> m_pages;
};
