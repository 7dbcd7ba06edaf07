#include "features/launch/loader/FileLoaderUtils.h"

#include "session/net/HttpClient.h"

#include <QNetworkReply>

namespace {

constexpr qint64 SMALLEST_FILE = 1000;

} // namespace

QNetworkRequest FileLoaderUtils::requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

void FileLoaderUtils::doesFileExist(const QUrl &url, QObject *context, const std::function<void(bool)> &answer)
{
    // The transfer ends with this object.
    auto *probe = new QObject(context);
    QNetworkReply *reply = HttpClient::instance()->stream(requestFor(url), probe);
    const auto conclude = [probe, reply, answer] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const bool exists = HttpClient::succeeded(*reply) && length >= SMALLEST_FILE;
        delete probe;
        answer(exists);
    };
    // A refusal is read to its end: cut short, Qt's reply would report its error a second time.
    QObject::connect(reply, &QNetworkReply::readyRead, probe, [reply, conclude] {
        if (HttpClient::succeeded(*reply))
            conclude();
    });
    QObject::connect(reply, &QNetworkReply::finished, probe, conclude);
}
