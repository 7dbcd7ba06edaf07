#pragma once

#include <QIODevice>
#include <QNetworkRequest>
#include <QThread>

#include <memory>

class RangeFetcher;
struct StreamBuffer;

/// A video file read through the app's own checked HTTPS, for a player that cannot be given our trusted authorities.
///
/// The file is fetched in ranges from wherever the player reads, so playing starts as soon as the first bytes are in
/// and a seek fetches only from its new place. The transfers run on a thread of their own. The player reads on its own
/// thread too: a read waits there until bytes have come from where it reads, for a time-out at most, and gives what has
/// come, since a read that gives nothing is the end of the media to a player.
class MediaStream : public QIODevice
{
    Q_OBJECT

public:
    /// How long a read may wait for bytes that do not come.
    static constexpr int READ_TIMEOUT_MS = 10000;
    /// Most bytes kept in memory; what lies farthest from the player's position goes first.
    static constexpr qint64 MAX_BUFFERED = 64 * 1024 * 1024;

    explicit MediaStream(const QUrl &url, QObject *parent = nullptr);
    ~MediaStream() override;

    /// Sends the first request. It ends in `ready` once the start of the file is here, or in `failed`.
    void start();

    QUrl url() const { return m_request.url(); }
    /// Whether a transfer has failed for good; nothing more will be read.
    bool hasFailed() const;
    /// Whether a read waits for bytes now, from any thread.
    bool isWaitingForBytes() const;
    /// How many reads have had to wait for bytes so far, from any thread.
    quint64 waitsForBytes() const;

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;
    bool atEnd() const override { return pos() >= size(); }
    /// Everything up to the end: a read waits for what has not arrived yet.
    qint64 bytesAvailable() const override;
    void close() override;
    /// Ends the read that waits, and every later one, from any thread: the player that reads can then stop at once.
    void interrupt();

signals:
    /// The length is known and the start of the file is here: the player may read.
    void ready();
    /// Announced once.
    void failed(const QString &reason);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    void fetchFrom(qint64 offset);
    /// With the buffer's lock held.
    void requestFrom(qint64 offset);
    void announceFailure(const QString &reason);

    QNetworkRequest m_request;
    std::shared_ptr<StreamBuffer> m_buffer;
    QThread m_thread;
    RangeFetcher *m_fetcher = nullptr;
    bool m_failureAnnounced = false;
};
