#pragma once

#include "features/video/player/MediaEngine.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QThread>
#include <QVideoSink>

#include <atomic>
#include <functional>

class PlayerThread;

/// Qt Multimedia's player, with sound where the machine has an output, driven on a thread of its own.
///
/// Qt's FFmpeg back end reads the device for an open and for a seek on the thread that calls it, and a read may wait
/// for bytes that the network has not brought yet. So every call goes to the player's thread and returns at once, and
/// what the player announces comes back to the interface thread, where this engine keeps what it has last heard.
class QtMediaEngine : public MediaEngine
{
public:
    explicit QtMediaEngine(Listener &listener);
    ~QtMediaEngine() override;
    Q_DISABLE_COPY_MOVE(QtMediaEngine)

    void play(const QUrl &url) override;
    void play(QIODevice *device, const QUrl &url) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    void setMuted(bool muted) override;
    void wake() override;

    /// Not from the moment a pause or a stop is asked for, whatever the player has said.
    bool isPlaying() const override { return m_playing && m_playAsked; }
    double position() const override { return m_position; }
    double duration() const override { return m_duration; }
    bool isWaitingForData() const override { return m_waitingForData; }
    QSize videoSize() const override;
    void setVideoSink(QObject *sink) override;

private:
    void onStatus(QMediaPlayer::MediaStatus status, const QString &error);
    void onSeekDone(qint64 ms);
    void onPosition(qint64 ms);
    /// From the player's thread: the listener hears of `state` on the interface thread.
    void announceState(QMediaPlayer::PlaybackState state);
    /// On the player's thread: has a player that plays or is paused leave its state and come back to it at once, with
    /// neither of the two changes announced. That starts again whatever of the back end has stopped or fallen asleep.
    void toggle(QMediaPlayer &player);
    /// Runs `call` on the player's thread, after every call before it.
    void post(std::function<void(QMediaPlayer &)> call);

    Listener &m_listener;
    /// What the player's and the sink's announcements are bound to, on the interface thread.
    QObject m_context;
    PlayerThread *m_thread = nullptr;
    /// Lives on that thread; only calls posted there touch it.
    QMediaPlayer *m_player = nullptr;
    QPointer<QVideoSink> m_sink;

    /// The newest seek asked for, in milliseconds, or -1 once the player's thread has taken it. A seek that comes
    /// while another is carried out replaces any that waits, so that a drag costs no more seeks than a tap.
    std::shared_ptr<std::atomic<qint64>> m_nextSeek = std::make_shared<std::atomic<qint64>>(-1);
    qint64 m_lastSeek = -1;
    /// A seek is on its way: the position stays where it was sent.
    bool m_seeking = false;

    /// The player's thread only: `toggle` is under way.
    bool m_toggling = false;

    /// Whether the last call asked for playing, which the player's announcement of it may not have caught up with.
    bool m_playAsked = false;
    bool m_playing = false;
    double m_position = 0;
    double m_duration = 0;
    bool m_waitingForData = false;
};
