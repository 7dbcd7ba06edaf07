#pragma once

#include "features/video/player/QtMediaPlayer.h"

#include <QElapsedTimer>

#include <memory>

/// The real back end, with the time that each call of the interface thread spends in it taken down.
class TimedMedia : public IMediaPlayer
{
public:
    /// The longest call of each kind, and which it was.
    struct Longest
    {
        qint64 ms = 0;
        const char *call = "none";
    };
    struct Tally
    {
        /// Of the calls that only hand their work to the player's thread.
        Longest handOver;
        /// Of handing over the picture's sink and letting go of the player, which wait for the player's thread.
        Longest join;
    };

    explicit TimedMedia(std::shared_ptr<Tally> tally)
        : m_tally(std::move(tally))
    {
        const IMediaPlayer *inner = m_inner.get();
        connect(inner, &IMediaPlayer::ready, this, &IMediaPlayer::ready);
        connect(inner, &IMediaPlayer::started, this, &IMediaPlayer::started);
        connect(inner, &IMediaPlayer::paused, this, &IMediaPlayer::paused);
        connect(inner, &IMediaPlayer::timeReport, this, &IMediaPlayer::timeReport);
        connect(inner, &IMediaPlayer::seeked, this, &IMediaPlayer::seeked);
        connect(inner, &IMediaPlayer::ended, this, &IMediaPlayer::ended);
        connect(inner, &IMediaPlayer::failed, this, &IMediaPlayer::failed);
        connect(inner, &IMediaPlayer::durationChanged, this, &IMediaPlayer::durationChanged);
        connect(inner, &IMediaPlayer::videoSizeChanged, this, &IMediaPlayer::videoSizeChanged);
    }
    ~TimedMedia() override
    {
        timed(m_tally->join, "letting go", [this] { m_inner.reset(); });
    }
    Q_DISABLE_COPY_MOVE(TimedMedia)

    void load(const QUrl &url) override
    {
        timed(m_tally->handOver, "load", [&] { m_inner->load(url); });
    }
    void play() override
    {
        timed(m_tally->handOver, "play", [this] { m_inner->play(); });
    }
    void pause() override
    {
        timed(m_tally->handOver, "pause", [this] { m_inner->pause(); });
    }
    void stop() override
    {
        timed(m_tally->handOver, "stop", [this] { m_inner->stop(); });
    }
    void seek(double seconds) override
    {
        timed(m_tally->handOver, "seek", [&] { m_inner->seek(seconds); });
    }
    void setMuted(bool muted) override
    {
        timed(m_tally->handOver, "mute", [&] { m_inner->setMuted(muted); });
    }
    void setVideoSink(QObject *sink) override
    {
        timed(m_tally->join, "sink", [&] { m_inner->setVideoSink(sink); });
    }

    bool isPlaying() const override { return m_inner->isPlaying(); }
    double position() const override { return m_inner->position(); }
    double duration() const override { return m_inner->duration(); }
    QSize videoSize() const override { return m_inner->videoSize(); }

private:
    template <typename Call>
    static void timed(Longest &longest, const char *name, Call call)
    {
        QElapsedTimer clock;
        clock.start();
        call();
        if (const qint64 ms = clock.elapsed(); ms > longest.ms)
            longest = {ms, name};
    }

    std::shared_ptr<Tally> m_tally;
    std::unique_ptr<IMediaPlayer> m_inner = std::make_unique<QtMediaPlayer>();
};
