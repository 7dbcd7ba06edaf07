#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>

#include <memory>

class QIODevice;

/// What `QtMediaPlayer` drives of Qt Multimedia. Its one implementation lives in a module of its own, which the app
/// loads when a video first plays, so that Qt Multimedia and the sound libraries under it stay out of the start. Only
/// Qt's own types cross between the two, and the engine answers through its listener rather than through signals.
class MediaEngine
{
public:
    /// Hears from the engine, always on the thread of the interface.
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /// The media is loaded, or buffered enough to play.
        virtual void mediaLoaded() = 0;
        virtual void mediaEnded() = 0;
        virtual void mediaFailed(const QString &reason) = 0;
        /// Playing begins, at the start or after a pause.
        virtual void mediaStarted() = 0;
        /// Playing stops, as soon as a pause is asked for.
        virtual void mediaPaused() = 0;
        /// The playing position, many times a second.
        virtual void mediaPosition(double seconds) = 0;
        /// The newest seek has been carried out; reports from before it are not passed on.
        virtual void mediaSeeked() = 0;
        virtual void mediaDurationChanged() = 0;
        virtual void mediaVideoSizeChanged() = 0;
    };

    virtual ~MediaEngine() = default;

    /// Plays from an address that the back end reads itself.
    virtual void play(const QUrl &url) = 0;
    /// Plays from a device that the caller fills and keeps alive for as long as the engine.
    virtual void play(QIODevice *device, const QUrl &url) = 0;
    virtual void play() = 0;
    /// The engine is not playing from the call on, and says so to its listener at once.
    virtual void pause() = 0;
    virtual void stop() = 0;
    /// A seek that comes while another is carried out replaces any that waits; `mediaSeeked` follows the newest.
    virtual void seek(double seconds) = 0;
    virtual void setMuted(bool muted) = 0;
    /// Has a player that plays pause and play again at once, so that whatever of it has fallen asleep takes up the
    /// playing again from where it stands. The pause and the play are not announced; whatever else the back end says
    /// meanwhile, a status or a failure, is.
    virtual void wake() = 0;

    virtual bool isPlaying() const = 0;
    virtual double position() const = 0;
    /// 0 while unknown.
    virtual double duration() const = 0;
    /// Whether the back end says that it waits for data, as it buffers or has stalled for want of it.
    virtual bool isWaitingForData() const = 0;
    /// Empty until the first picture.
    virtual QSize videoSize() const = 0;
    /// Where the pictures go: a `QVideoSink`, or null for nowhere.
    virtual void setVideoSink(QObject *sink) = 0;
};

/// What the module gives: an engine for each video.
class MediaEngineFactory
{
public:
    virtual ~MediaEngineFactory() = default;

    /// The listener outlives the engine.
    virtual std::unique_ptr<MediaEngine> create(MediaEngine::Listener &listener) = 0;
};

#define MEDIA_ENGINE_FACTORY_IID "org.pavlet.MediaEngineFactory/1.0"
Q_DECLARE_INTERFACE(MediaEngineFactory, MEDIA_ENGINE_FACTORY_IID)
