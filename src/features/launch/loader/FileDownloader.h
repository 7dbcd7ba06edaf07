#pragma once

#include "base/util/CallScope.h"

#include <QQueue>
#include <QSaveFile>
#include <QUrl>

class QNetworkReply;

/// Streams a queue of files to disk, one after another. A file gets its name only once it has arrived whole; one that
/// the server does not have is passed over in silence.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void add(const QUrl &url, const QString &localFile) { m_queue.enqueue({url, localFile}); }
    /// Without the file in transfer.
    int getFilesQueueLength() const { return int(m_queue.size()); }

    void load();
    /// Stops, leaves nothing of the current file, and announces nothing more.
    void close();

signals:
    /// Of the current file, from 0 to 100.
    void progressLoadItem(int percent);
    void completeLoadItem(const QString &localFile);
    void ioError(const QString &text);
    void complete();

private:
    struct Item
    {
        QUrl url;
        QString localFile;
    };

    void download(const Item &item);
    void receive(QNetworkReply &reply);
    void finish(const QNetworkReply &reply);
    void fail(const QString &text);

    QQueue<Item> m_queue;
    std::unique_ptr<QSaveFile> m_file;
    CallScope m_transfer;
};
