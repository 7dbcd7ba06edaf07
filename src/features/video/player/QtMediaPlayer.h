#pragma once

#include "features/video/player/IMediaPlayer.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QVideoSink>

#include <memory>

class MediaStream;
class QAudioOutput;

/// The media back end of Qt. An https address is read through `MediaStream`, so it is checked like every request of
/// the app; other schemes go to the back end as they are.
class QtMediaPlayer : public IMediaPlayer
{
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void load(const QUrl &url) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    void setMuted(bool muted) override;

    bool isPlaying() const override;
    double position() const override;
    double duration() const override;
    QSize videoSize() const override;
    void setVideoSink(QVideoSink *sink) override;

private:
    void onStatus(QMediaPlayer::MediaStatus status);
    void fail(const QString &reason);
    void dropPendingReads();

    QMediaPlayer m_player;
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<MediaStream> m_stream;
    QPointer<QVideoSink> m_sink;
    bool m_ready = false;
    bool m_stopped = false;
    bool m_failed = false;
};
