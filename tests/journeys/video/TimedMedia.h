#pragma once

#include "features/video/player/QtMediaPlayer.h"

#include <QElapsedTimer>

#include <memory>

/// The real back end, with the time that each call of the interface thread spends in it taken down. A call only hands
/// its work to the player's thread, so its time stays far below a frame on the slowest machine; a call that waits for
/// that thread, or for bytes, shows here whatever the machine's load.
class TimedMedia : public IMediaPlayer
{
public:
    struct Tally
    {
        qint64 longestMs = 0;
        const char *longestCall = "none";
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
        timed("letting go", [this] { m_inner.reset(); });
    }
    Q_DISABLE_COPY_MOVE(TimedMedia)

    void load(const QUrl &url) override
    {
        timed("load", [&] { m_inner->load(url); });
    }
    void play() override
    {
        timed("play", [this] { m_inner->play(); });
    }
    void pause() override
    {
        timed("pause", [this] { m_inner->pause(); });
    }
    void stop() override
    {
        timed("stop", [this] { m_inner->stop(); });
    }
    void seek(double seconds) override
    {
        timed("seek", [&] { m_inner->seek(seconds); });
    }
    void setMuted(bool muted) override
    {
        timed("mute", [&] { m_inner->setMuted(muted); });
    }
    void setVideoSink(QObject *sink) override
    {
        timed("sink", [&] { m_inner->setVideoSink(sink); });
    }

    bool isPlaying() const override { return m_inner->isPlaying(); }
    double position() const override { return m_inner->position(); }
    double duration() const override { return m_inner->duration(); }
    QSize videoSize() const override { return m_inner->videoSize(); }

private:
    template <typename Call>
    void timed(const char *name, Call call)
    {
        QElapsedTimer clock;
        clock.start();
        call();
        if (const qint64 ms = clock.elapsed(); ms > m_tally->longestMs) {
            m_tally->longestMs = ms;
            m_tally->longestCall = name;
        }
    }

    std::shared_ptr<Tally> m_tally;
    std::unique_ptr<IMediaPlayer> m_inner = std::make_unique<QtMediaPlayer>();
};
