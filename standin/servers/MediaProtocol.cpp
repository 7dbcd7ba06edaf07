#include "servers/Protocol.h"

#include "servers/Services.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

/// Cuts a file down to the one range asked for. Any other kind of range is ignored, as HTTP allows.
HttpResponse rangeOf(HttpResponse file, const QString &range)
{
    static const QRegularExpression pattern(R"(^bytes=(?:(\d+)-(\d*)|-(\d+))$)");
    const QRegularExpressionMatch match = pattern.match(range);
    if (!match.hasMatch())
        return file;

    const qint64 size = file.body.size();
    const qint64 first = match.captured(3).isEmpty() ? match.captured(1).toLongLong()
                                                     : std::max<qint64>(0, size - match.captured(3).toLongLong());
    const qint64 last = match.captured(2).isEmpty() ? size - 1 : std::min(size - 1, match.captured(2).toLongLong());
    if (first > last)
        return {.status = 416, .headers = {{"content-range", "bytes */" + QByteArray::number(size)}}};

    file.status = 206;
    file.body = file.body.sliced(first, last - first + 1);
    file.headers.insert("content-range", QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1());
    return file;
}

} // namespace

HttpResponse MediaProtocol::answer(const Received &received, const Services &services) const
{
    const HttpRequest &request = received.request;
    if (request.verb != "GET" && request.verb != "HEAD")
        return {.status = 405};
    if (!services.mediaFiles().contains(request.path))
        return {.status = 404};

    HttpResponse file = services.mediaFiles().value(request.path);
    file.headers.insert("accept-ranges", "bytes");
    return rangeOf(file, request.headers.value("range"));
}
