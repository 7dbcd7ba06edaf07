#include "features/video/player/MediaStream.h"
#include "support/RequestTest.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <thread>

namespace {

constexpr QLatin1StringView VIDEO_PATH{"/resources/videos/focus.mp4"};

class MediaStreamTest : public RequestTest
{
protected:
    MediaStreamTest()
        : whole(standIn.fetch(url(VIDEO_PATH).toString()).body)
    {
    }

    QUrl url(const QString &path) const { return QUrl(standIn.settings().mediaServerUrl + path.mid(1)); }

    /// Waits, in real time, for the first answer.
    static bool opened(MediaStream &stream)
    {
        QSignalSpy ready(&stream, &MediaStream::ready);
        stream.start();
        return ready.wait(10000);
    }

    /// Reads as a player does: until it has what it asked for. A read gives what has come, and never nothing before
    /// the end, which a player takes for the end.
    static QByteArray readAt(MediaStream &stream, qint64 at, qint64 count)
    {
        QByteArray bytes;
        if (!stream.seek(at))
            return bytes;
        count = std::min(count, stream.size() - at);
        while (bytes.size() < count) {
            const QByteArray piece = stream.read(count - bytes.size());
            if (piece.isEmpty()) {
                ADD_FAILURE() << "a read at " << at + bytes.size() << " gave nothing";
                break;
            }
            bytes += piece;
        }
        return bytes;
    }

    QStringList rangesAsked() const
    {
        QStringList ranges;
        for (const StandIn::Call &call : standIn.calls(VIDEO_PATH))
            ranges << call.headers["range"].toString();
        return ranges;
    }

    const QByteArray whole;
};

TEST_F(MediaStreamTest, ReadsAnyPartOfTheFileFromWhereThePlayerReads)
{
    ASSERT_GT(whole.size(), 100'000);
    standIn.clearCalls();
    // The first transfer is slow, so that it is far from the end when the player looks there.
    standIn.script(VIDEO_PATH, {.bytesPerSecond = 400'000, .server = "media", .times = 1});
    MediaStream stream(url(VIDEO_PATH));
    ASSERT_TRUE(opened(stream));
    EXPECT_EQ(stream.size(), whole.size());
    EXPECT_FALSE(stream.isSequential());

    // The end, the start again and the middle: a seek far from the bytes that have come fetches from there.
    const qint64 middle = whole.size() / 2;
    for (const qint64 at : {qint64(whole.size()) - 32, qint64(0), middle})
        EXPECT_TRUE(readAt(stream, at, 4096) == whole.mid(at, 4096)) << at;
    EXPECT_TRUE(rangesAsked().contains(QString("bytes=%1-").arg(whole.size() - 32)));

    stream.seek(whole.size());
    EXPECT_TRUE(stream.atEnd());
    EXPECT_FALSE(stream.hasFailed());
}

TEST_F(MediaStreamTest, GivesTheRightBytesToAPlayerThatJumpsAboutOnASlowLine)
{
    standIn.script(VIDEO_PATH, {.bytesPerSecond = 400'000, .server = "media"});
    MediaStream stream(url(VIDEO_PATH));
    ASSERT_TRUE(opened(stream));

    // As a player does: the start, the tags at the end, then on from the start, with a look far ahead between.
    const qint64 size = whole.size();
    QList<std::pair<qint64, qint64>> reads{{0, 4096}, {size - 32, 32}, {size - 128, 128}};
    for (qint64 at = 0; at < 700'000; at += 4096)
        reads.append({at == 300'000 / 4096 * 4096 ? size / 2 : at, 4096});
    for (const auto &[at, count] : reads)
        ASSERT_TRUE(readAt(stream, at, count) == whole.mid(at, count)) << at;
}

TEST_F(MediaStreamTest, SaysWhetherAReadWaitsForBytesAndHowManyHaveWaited)
{
    // The first transfer is slow, and the one that a read far ahead starts is held: that read waits.
    standIn.script(VIDEO_PATH, {.bytesPerSecond = 100'000, .server = "media", .times = 1});
    standIn.script(VIDEO_PATH, {.hold = true, .server = "media"});
    MediaStream stream(url(VIDEO_PATH));
    ASSERT_TRUE(opened(stream));
    EXPECT_EQ(readAt(stream, 0, 4096), whole.mid(0, 4096));
    EXPECT_FALSE(stream.isWaitingForBytes());
    EXPECT_EQ(stream.waitsForBytes(), 0U) << "the bytes of that read were in";

    const qint64 at = whole.size() - 32;
    QByteArray end;
    std::thread player([&] { end = readAt(stream, at, 32); });
    const QDeadlineTimer limit(MediaStream::READ_TIMEOUT_MS / 2);
    while (!stream.isWaitingForBytes() && !limit.hasExpired())
        QThread::msleep(1);
    EXPECT_TRUE(stream.isWaitingForBytes());
    EXPECT_EQ(stream.waitsForBytes(), 1U);

    while (standIn.release() == 0 && !limit.hasExpired())
        QThread::msleep(1);
    player.join();
    EXPECT_EQ(end, whole.mid(at, 32));
    EXPECT_FALSE(stream.isWaitingForBytes());
    EXPECT_EQ(stream.waitsForBytes(), 1U) << "a read that has waited is counted once";
}

TEST_F(MediaStreamTest, TakesUpATransferThatBrokeOff)
{
    standIn.script(VIDEO_PATH, {.cutOff = true, .server = "media", .times = 1});
    MediaStream stream(url(VIDEO_PATH));
    ASSERT_TRUE(opened(stream));

    QByteArray all;
    while (all.size() < whole.size()) {
        const QByteArray bytes = stream.read(64 * 1024);
        ASSERT_FALSE(bytes.isEmpty()) << "at " << all.size();
        all += bytes;
    }
    EXPECT_EQ(all, whole);
    EXPECT_GE(rangesAsked().size(), 2);
    EXPECT_FALSE(stream.hasFailed());
}

TEST_F(MediaStreamTest, FailsOnceWhereThereIsNoFile)
{
    MediaStream stream(url("/resources/videos/missing.mp4"));
    QSignalSpy failed(&stream, &MediaStream::failed);
    stream.start();
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(stream.hasFailed());
    EXPECT_EQ(stream.read(10), QByteArray());
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(MediaStreamTest, TrustsNoServerThatTheAppDoesNotTrust)
{
    // Without the stand-in's authority its certificate cannot be checked.
    AppSettings settings = standIn.settings();
    settings.certificateAuthority.clear();
    restart(settings);
    standIn.clearCalls();
    MediaStream stream(url(VIDEO_PATH));
    QSignalSpy failed(&stream, &MediaStream::failed);
    stream.start();
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(standIn.calls(VIDEO_PATH).isEmpty());
}

} // namespace
