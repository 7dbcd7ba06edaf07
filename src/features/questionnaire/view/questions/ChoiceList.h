#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The rows of a question that is answered by ticking. It only shows them: its view decides what a tap does.
class ChoiceList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    struct Row
    {
        QString label;
        bool selected = false;
        bool usable = true;
        bool oldSelection = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<Row> rows);
    /// A tap on a row's box or label; nothing for a row that cannot be used.
    Q_INVOKABLE void toggle(int index);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectionChange(int index, bool selected);
    /// The mark of an earlier choice has been tapped.
    void oldValueTapped(int index);

private:
    QList<Row> m_rows;
};
