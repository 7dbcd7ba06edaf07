#include "features/video/player/MediaStream.h"

#include "session/net/HttpClient.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

/// A transfer that will reach a read within what it brings in this time is waited for rather than replaced: about what
/// a new request takes to bring its first bytes.
constexpr qint64 NEW_REQUEST_MS = 250;
/// Bounds of that distance: a read just ahead is always waited for, and one far ahead never is.
constexpr qint64 MIN_NEAR_AHEAD = 16 * 1024;
constexpr qint64 MAX_NEAR_AHEAD = 256 * 1024;
/// A transfer's pace is known once it has brought bytes for this long.
constexpr qint64 PACE_AFTER_MS = 100;
/// The transfer stops taking bytes this far ahead of the player, until it reads on.
constexpr qint64 MAX_AHEAD = 16 * 1024 * 1024;
/// Bytes behind the player that are kept for a small step back.
constexpr qint64 KEEP_BEHIND = 4 * 1024 * 1024;
constexpr qint64 REPLY_BUFFER = 256 * 1024;
constexpr int TRANSFER_TIMEOUT_MS = 30000;
/// The player is given the stream once this much of its start is here, so that its first greedy reads find their
/// bytes rather than wait for them.
constexpr qint64 HEAD = 256 * 1024;

struct Segment
{
    qint64 start = 0;
    QByteArray bytes;

    qint64 end() const { return start + bytes.size(); }
};

} // namespace

/// What the two threads share. Every member is guarded by `mutex`.
struct StreamBuffer
{
    QMutex mutex;
    QWaitCondition arrived;

    qint64 size = -1;              ///< Unknown until the first answer.
    std::vector<Segment> segments; ///< Sorted and apart.
    bool fetching = false;
    qint64 next = 0;    ///< Where the running transfer's next byte goes; written by the transfers' thread only.
    qint64 wanted = -1; ///< Where a transfer has been asked for that has not started yet.
    qint64 readerPos = 0;
    quint64 progress = 0;       ///< Counts arrivals, so that a waiting read knows whether bytes still come.
    quint64 waits = 0;          ///< Counts the reads that have had to wait for bytes.
    int waiting = 0;            ///< Reads that wait for bytes now.
    qint64 bytesPerSecond = -1; ///< The pace of the transfers, once known.
    QString failure;
    bool closed = false;
    std::atomic_bool held{false}; ///< The transfer waits for the player to read on.

    qint64 availableFrom(qint64 pos) const
    {
        for (const Segment &segment : segments) {
            if (segment.start <= pos && pos < segment.end())
                return segment.end() - pos;
        }
        return 0;
    }

    void copy(qint64 pos, char *data, qint64 count) const
    {
        for (const Segment &segment : segments) {
            if (segment.start <= pos && pos < segment.end()) {
                std::memcpy(data, segment.bytes.constData() + (pos - segment.start), count);
                return;
            }
        }
    }

    /// Whether the running transfer, or the one asked for, will bring the byte at `pos` sooner than a new request.
    bool comes(qint64 pos) const
    {
        const qint64 near = bytesPerSecond < 0
                                ? MAX_NEAR_AHEAD
                                : std::clamp(bytesPerSecond * NEW_REQUEST_MS / 1000, MIN_NEAR_AHEAD, MAX_NEAR_AHEAD);
        if (wanted >= 0)
            return wanted <= pos && pos <= wanted + near;
        return fetching && next <= pos && pos <= next + near;
    }

    /// Adds bytes at `next` and joins what follows. The new `next` lies past bytes that were already there.
    void append(const QByteArray &bytes)
    {
        auto at = std::find_if(segments.begin(), segments.end(), [this](const Segment &s) { return s.end() == next; });
        if (at == segments.end()) {
            at = segments.insert(std::upper_bound(segments.begin(), segments.end(), next,
                                                  [](qint64 pos, const Segment &s) { return pos < s.start; }),
                                 Segment{next, {}});
        }
        at->bytes.append(bytes);
        // A transfer that runs into bytes that are already here goes on after them.
        while (std::next(at) != segments.end() && std::next(at)->start <= at->end()) {
            const Segment &following = *std::next(at);
            if (following.end() > at->end())
                at->bytes.append(following.bytes.sliced(at->end() - following.start));
            segments.erase(std::next(at));
        }
        next = at->end();
        ++progress;
        evict();
    }

    /// Drops what lies farthest from the player until the rest fits.
    void evict()
    {
        qint64 total = 0;
        for (const Segment &segment : segments)
            total += segment.bytes.size();
        while (total > MediaStream::MAX_BUFFERED && segments.size() > 1) {
            auto farthest =
                std::max_element(segments.begin(), segments.end(),
                                 [this](const Segment &a, const Segment &b) { return distance(a) < distance(b); });
            if (distance(*farthest) == 0)
                break;
            total -= farthest->bytes.size();
            segments.erase(farthest);
        }
        for (Segment &segment : segments) {
            const qint64 cut = std::min<qint64>(readerPos - KEEP_BEHIND - segment.start, segment.bytes.size() - 1);
            if (total > MediaStream::MAX_BUFFERED && cut > 0) {
                segment.bytes.remove(0, cut);
                segment.start += cut;
                total -= cut;
            }
        }
    }

    qint64 distance(const Segment &segment) const
    {
        if (readerPos < segment.start)
            return segment.start - readerPos;
        return std::max<qint64>(0, readerPos - segment.end());
    }

    void fail(const QString &reason)
    {
        if (failure.isEmpty())
            failure = reason.isEmpty() ? QStringLiteral("The video could not be loaded") : reason;
        fetching = false;
        arrived.wakeAll();
    }
};

/// Runs the transfers on the stream's thread. One at a time: a new range replaces the one that runs.
class RangeFetcher : public QObject
{
    Q_OBJECT

public:
    RangeFetcher(const QNetworkRequest &request, std::shared_ptr<StreamBuffer> buffer)
        : m_request(request)
        , m_buffer(std::move(buffer))
    {
    }

    void fetchFrom(qint64 offset)
    {
        if (!m_manager)
            m_manager = new QNetworkAccessManager(this);
        dropReply();
        {
            QMutexLocker lock(&m_buffer->mutex);
            if (!m_buffer->failure.isEmpty() || m_buffer->closed)
                return;
            if (m_buffer->wanted == offset)
                m_buffer->wanted = -1;
            if (m_buffer->size >= 0 && offset >= m_buffer->size)
                return;
            m_buffer->fetching = true;
            m_buffer->next = offset;
        }
        m_offset = offset;
        m_skip = 0;
        m_received = 0;
        m_paceClock.invalidate();
        m_checked = false;

        QNetworkRequest request = m_request;
        request.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + '-');
        request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
        m_reply = m_manager->get(request);
        m_reply->setReadBufferSize(REPLY_BUFFER);
        connect(m_reply, &QNetworkReply::readyRead, this, &RangeFetcher::drain);
        connect(m_reply, &QNetworkReply::finished, this, &RangeFetcher::onFinished);
    }

    /// Takes what the transfer has brought, unless the player is far behind.
    void drain()
    {
        if (!m_reply || !checkAnswer())
            return;
        for (;;) {
            QMutexLocker lock(&m_buffer->mutex);
            if (m_buffer->next - m_buffer->readerPos > MAX_AHEAD) {
                m_buffer->held = true;
                return;
            }
            m_buffer->held = false;
            QByteArray bytes = m_reply->read(REPLY_BUFFER);
            if (bytes.isEmpty())
                return;
            m_received += bytes.size();
            takePace(bytes.size());
            if (m_skip > 0) {
                const qint64 skipped = std::min<qint64>(m_skip, bytes.size());
                bytes.remove(0, skipped);
                m_skip -= skipped;
            }
            if (bytes.isEmpty())
                continue;
            const qint64 expected = m_buffer->next + bytes.size();
            m_buffer->append(bytes);
            const bool joined = m_buffer->next > expected;
            const qint64 from = m_buffer->next;
            const bool complete = from >= m_buffer->size;
            const bool headHere = m_buffer->availableFrom(0) >= std::min(m_buffer->size, HEAD);
            m_buffer->arrived.wakeAll();
            lock.unlock();
            if (headHere && !std::exchange(m_headAnnounced, true))
                emit headArrived();
            if (complete) {
                dropReply();
                QMutexLocker again(&m_buffer->mutex);
                m_buffer->fetching = false;
                return;
            }
            if (joined) {
                fetchFrom(from);
                return;
            }
        }
    }

signals:
    /// The length is known, and the start of the file is here.
    void headArrived();
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc writes the body, with names of its own
    void failed(const QString &reason);

private:
    /// Learns the transfer's pace from what it has brought since its first bytes. With the buffer's lock held.
    void takePace(qint64 count)
    {
        if (!m_paceClock.isValid()) {
            m_paceClock.start();
            m_paceBytes = 0;
            return;
        }
        m_paceBytes += count;
        const qint64 elapsed = m_paceClock.elapsed();
        if (elapsed >= PACE_AFTER_MS)
            m_buffer->bytesPerSecond = m_paceBytes * 1000 / elapsed;
    }

    /// Learns the length from the first answer, and makes sure every later one is of the same file and place.
    bool checkAnswer()
    {
        if (m_checked)
            return true;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qint64 total = -1;
        if (status == 206) {
            static const QRegularExpression range(R"(^bytes (\d+)-\d+/(\d+)$)");
            const QRegularExpressionMatch match = range.match(QString::fromLatin1(m_reply->rawHeader("Content-Range")));
            if (match.hasMatch() && match.captured(1).toLongLong() == m_offset)
                total = match.captured(2).toLongLong();
        } else if (status == 200) {
            // The server sends the whole file; what lies before the wanted place is passed over.
            total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            m_skip = m_offset;
        }
        {
            QMutexLocker lock(&m_buffer->mutex);
            if (total <= 0 || (m_buffer->size >= 0 && total != m_buffer->size)) {
                lock.unlock();
                giveUp(status == 0 ? m_reply->errorString() : QStringLiteral("The server answered %1").arg(status));
                return false;
            }
            m_buffer->size = total;
        }
        m_checked = true;
        return true;
    }

    void onFinished()
    {
        if (!m_reply)
            return;
        // What came before the end is taken first, however the transfer ended.
        drain();
        if (!m_reply)
            return;
        // Bytes that the player has not taken yet are kept in the reply until it reads on.
        if (m_reply->error() == QNetworkReply::NoError && m_reply->bytesAvailable() > 0)
            return;
        const bool brought = m_received > 0;
        const QString reason = m_reply->errorString();
        dropReply();
        if (!brought) {
            giveUp(reason);
            return;
        }
        QMutexLocker lock(&m_buffer->mutex);
        m_buffer->fetching = false;
        m_buffer->arrived.wakeAll();
        const qint64 from = m_buffer->next;
        lock.unlock();
        // A transfer that broke off after some bytes is taken up again: here while the start is still missing, and
        // afterwards by the next read that needs more.
        if (!m_headAnnounced)
            fetchFrom(from);
    }

    void giveUp(const QString &reason)
    {
        dropReply();
        {
            QMutexLocker lock(&m_buffer->mutex);
            if (!m_buffer->failure.isEmpty())
                return;
            m_buffer->fail(reason);
        }
        emit failed(reason);
    }

    void dropReply()
    {
        if (!m_reply)
            return;
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->disconnect(this);
        if (!reply->isFinished())
            reply->abort();
        reply->deleteLater();
    }

    QNetworkRequest m_request;
    std::shared_ptr<StreamBuffer> m_buffer;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 m_offset = 0;
    qint64 m_skip = 0;
    qint64 m_received = 0;
    /// Runs from the transfer's first bytes; what came after them.
    QElapsedTimer m_paceClock;
    qint64 m_paceBytes = 0;
    bool m_checked = false;
    bool m_headAnnounced = false;
};

MediaStream::MediaStream(const QUrl &url, QObject *parent)
    : QIODevice(parent)
    , m_request(HttpClient::instance()->secured(QNetworkRequest(url)))
    , m_buffer(std::make_shared<StreamBuffer>())
{
    m_thread.setObjectName("MediaStream");
    m_fetcher = new RangeFetcher(m_request, m_buffer);
    m_fetcher->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_fetcher, &QObject::deleteLater);
    // Reads wait for their bytes, so arrivals are not announced: a reader told of new bytes while it stands at the
    // end would take that for the end of the stream.
    connect(m_fetcher, &RangeFetcher::headArrived, this, &MediaStream::ready);
    connect(m_fetcher, &RangeFetcher::failed, this, &MediaStream::announceFailure);
    m_thread.start();
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

MediaStream::~MediaStream()
{
    interrupt();
    m_thread.quit();
    m_thread.wait();
}

void MediaStream::start()
{
    fetchFrom(0);
}

bool MediaStream::hasFailed() const
{
    QMutexLocker lock(&m_buffer->mutex);
    return !m_buffer->failure.isEmpty();
}

bool MediaStream::isWaitingForBytes() const
{
    QMutexLocker lock(&m_buffer->mutex);
    return m_buffer->waiting > 0;
}

quint64 MediaStream::waitsForBytes() const
{
    QMutexLocker lock(&m_buffer->mutex);
    return m_buffer->waits;
}

qint64 MediaStream::size() const
{
    QMutexLocker lock(&m_buffer->mutex);
    return std::max<qint64>(0, m_buffer->size);
}

bool MediaStream::seek(qint64 pos)
{
    if (!QIODevice::seek(pos))
        return false;
    QMutexLocker lock(&m_buffer->mutex);
    m_buffer->readerPos = pos;
    if (pos < m_buffer->size && m_buffer->availableFrom(pos) == 0 && !m_buffer->comes(pos))
        requestFrom(pos);
    return true;
}

qint64 MediaStream::bytesAvailable() const
{
    return std::max<qint64>(0, size() - pos());
}

void MediaStream::close()
{
    interrupt();
    QIODevice::close();
}

qint64 MediaStream::readData(char *data, qint64 maxSize)
{
    const qint64 from = pos();
    QMutexLocker lock(&m_buffer->mutex);
    StreamBuffer &buffer = *m_buffer;
    buffer.readerPos = from;
    const qint64 wanted = std::min(maxSize, buffer.size - from);
    if (wanted <= 0)
        return wanted == 0 && maxSize > 0 ? -1 : 0;

    QDeadlineTimer deadline(READ_TIMEOUT_MS);
    quint64 seen = buffer.progress;
    // A read that has waited counts as waiting until it returns.
    bool waited = false;
    const auto done = [&buffer, &waited] {
        if (waited)
            --buffer.waiting;
    };
    while (buffer.failure.isEmpty() && !buffer.closed) {
        // What has come is given at once: the player asks for more than it needs, and on a slow line the rest of a
        // whole read would keep a seek waiting for bytes that it may never use.
        if (const qint64 here = std::min(buffer.availableFrom(from), wanted); here > 0) {
            buffer.copy(from, data, here);
            if (buffer.held) {
                buffer.held = false;
                QMetaObject::invokeMethod(m_fetcher, &RangeFetcher::drain, Qt::QueuedConnection);
            }
            done();
            return here;
        }
        if (!buffer.comes(from)) {
            const qint64 start = from;
            buffer.fetching = true;
            buffer.next = start;
            QMetaObject::invokeMethod(
                m_fetcher, [fetcher = m_fetcher, start] { fetcher->fetchFrom(start); }, Qt::QueuedConnection);
        }
        if (buffer.held) {
            buffer.held = false;
            QMetaObject::invokeMethod(m_fetcher, &RangeFetcher::drain, Qt::QueuedConnection);
        }
        if (!std::exchange(waited, true)) {
            ++buffer.waiting;
            ++buffer.waits;
        }
        if (!buffer.arrived.wait(&buffer.mutex, deadline)) {
            if (buffer.progress == seen) {
                const QString reason = QStringLiteral("The video stopped arriving");
                buffer.fail(reason);
                done();
                lock.unlock();
                announceFailure(reason);
                return -1;
            }
            seen = buffer.progress;
            deadline = QDeadlineTimer(READ_TIMEOUT_MS);
        }
    }
    done();
    return -1;
}

void MediaStream::announceFailure(const QString &reason)
{
    // The player reads on a thread of its own; the failure is announced on the stream's.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, reason] { announceFailure(reason); }, Qt::QueuedConnection);
        return;
    }
    if (!std::exchange(m_failureAnnounced, true))
        emit failed(reason);
}

void MediaStream::interrupt()
{
    QMutexLocker lock(&m_buffer->mutex);
    m_buffer->closed = true;
    m_buffer->arrived.wakeAll();
}

void MediaStream::requestFrom(qint64 offset)
{
    // Marked at once, so that the reads until the transfer runs wait for it rather than ask again.
    m_buffer->wanted = offset;
    fetchFrom(offset);
}

void MediaStream::fetchFrom(qint64 offset)
{
    QMetaObject::invokeMethod(
        m_fetcher, [fetcher = m_fetcher, offset] { fetcher->fetchFrom(offset); }, Qt::QueuedConnection);
}

#include "MediaStream.moc"
