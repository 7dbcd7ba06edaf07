#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

/// What the video player needs of a media back end: one video at a time, in seconds. Tests give it a fake.
class IMediaPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Starts loading; `ready` or `failed` follows. The back end starts playing on its own once it is ready.
    virtual void load(const QUrl &url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    /// Stops for good: nothing plays or is announced afterwards.
    virtual void stop() = 0;
    /// Announces `seeked` once the new position holds. A seek asked for while another is on its way replaces any that
    /// waits, and `seeked` follows the newest.
    virtual void seek(double seconds) = 0;
    virtual void setMuted(bool muted) = 0;

    virtual bool isPlaying() const = 0;
    virtual double position() const = 0;
    /// 0 while unknown.
    virtual double duration() const = 0;
    /// Empty until the first picture.
    virtual QSize videoSize() const = 0;
    /// Where the pictures go: the `QVideoSink` of the skin's video output, or null for nowhere.
    virtual void setVideoSink(QObject *sink) = 0;

signals:
    void ready();
    /// Playing begins, at the start or after a pause.
    void started();
    void paused();
    /// The playing position, many times a second.
    void timeReport(double seconds);
    void seeked();
    void ended();
    void failed(const QString &reason);
    void durationChanged();
    void videoSizeChanged();
};
