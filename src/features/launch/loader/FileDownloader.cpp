#include "features/launch/loader/FileDownloader.h"

#include "features/launch/loader/FileLoaderUtils.h"
#include "session/net/HttpClient.h"

#include <QDir>
#include <QNetworkReply>

#include <algorithm>

void FileDownloader::load()
{
    close();
    if (m_queue.isEmpty()) {
        emit complete();
        return;
    }

    const Item item = m_queue.dequeue();
    FileLoaderUtils::doesFileExist(item.url, m_transfer.context(), [this, item](bool exists) {
        if (exists)
            download(item);
        else
            load();
    });
}

void FileDownloader::close()
{
    m_transfer.reset();
    m_file.reset();
}

void FileDownloader::download(const Item &item)
{
    QDir().mkpath(QFileInfo(item.localFile).path());
    m_file = std::make_unique<QSaveFile>(item.localFile);
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail(m_file->errorString());
        return;
    }

    const QObject *context = m_transfer.renew();
    QNetworkReply *reply = HttpClient::instance()->stream(FileLoaderUtils::requestFor(item.url), context);
    connect(reply, &QNetworkReply::readyRead, context, [this, reply] { receive(*reply); });
    connect(reply, &QNetworkReply::finished, context, [this, reply] { finish(*reply); });
}

/// A failed write makes the commit fail, so it need not be checked here.
void FileDownloader::receive(QNetworkReply &reply)
{
    m_file->write(reply.readAll());
    const qint64 total = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    emit progressLoadItem(total > 0 ? int(std::min<qint64>(100 * m_file->pos() / total, 100)) : 0);
}

void FileDownloader::finish(const QNetworkReply &reply)
{
    if (!HttpClient::succeeded(reply)) {
        fail(reply.errorString());
    } else if (!m_file->commit()) {
        fail(m_file->errorString());
    } else {
        emit completeLoadItem(m_file->fileName());
        load();
    }
}

void FileDownloader::fail(const QString &text)
{
    emit ioError(text);
    load();
}
