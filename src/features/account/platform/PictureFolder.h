#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// One folder of the device as a picture chooser shows it: its subfolders, then the pictures in it, each by name.
/// Hidden entries and files that are no pictures are left out.
class PictureFolder : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY folderChanged)

public:
    enum Role { NameRole = Qt::UserRole, UrlRole, IsFolderRole };

    /// Shows `startFolder()`.
    explicit PictureFolder(QObject *parent = nullptr);

    /// The user's pictures folder, or their home folder where there is none.
    static QString startFolder();
    /// The file endings that are listed, in lower case.
    static const QStringList &pictureSuffixes();

    QString folder() const { return m_folder; }
    /// A folder that cannot be read shows empty.
    void setFolder(const QString &folder);
    QString folderName() const;
    bool canGoUp() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

    bool isFolder(int row) const;
    QString path(int row) const;
    /// Shows the subfolder in that row.
    void enter(int row);
    Q_INVOKABLE void up();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void folderChanged();

private:
    struct Entry
    {
        QString name;
        bool isFolder = false;
    };

    QString m_folder;
    QList<Entry> m_entries;
};
