#pragma once

#include "features/video/player/MediaEngine.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoSink>

#include <memory>

/// Qt Multimedia's player, with sound where the machine has an output.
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

    bool isPlaying() const override;
    double position() const override;
    double duration() const override;
    QSize videoSize() const override;
    void setVideoSink(QObject *sink) override;

private:
    void onStatus(QMediaPlayer::MediaStatus status);
    void dropPendingReads();

    Listener &m_listener;
    /// What the player's and the sink's announcements are bound to.
    QObject m_context;
    QMediaPlayer m_player;
    std::unique_ptr<QAudioOutput> m_audio;
    QPointer<QVideoSink> m_sink;
    bool m_readsDevice = false;
};
