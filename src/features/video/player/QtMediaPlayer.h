#pragma once

#include "features/video/player/IMediaPlayer.h"
#include "features/video/player/MediaEngine.h"

#include <QPointer>

#include <memory>

class MediaStream;

/// The media back end of Qt. An https address is read through `MediaStream`, so it is checked like every request of
/// the app; other schemes go to the back end as they are. Qt Multimedia itself comes from the media module, loaded by
/// the first player made; a module that cannot be loaded fails each video.
class QtMediaPlayer : public IMediaPlayer, private MediaEngine::Listener
{
    Q_OBJECT

public:
    /// Takes the module from where the app's module lies, or from `module` (a file, with or without its suffix).
    explicit QtMediaPlayer(QObject *parent = nullptr);
    explicit QtMediaPlayer(const QString &module, QObject *parent = nullptr);
    /// Takes its engine from `factory`.
    explicit QtMediaPlayer(MediaEngineFactory &factory, QObject *parent = nullptr);
    ~QtMediaPlayer() override;
    Q_DISABLE_COPY_MOVE(QtMediaPlayer)

    /// While it plays, the back end reports the position about ten times a second, each report a picture or more on
    /// from the one before. Stalled, it says that it plays and reports about once a second, each time a millisecond on.
    /// This many reports in a row, away from the end, that find the media less than `STILL_STEP` seconds on while it
    /// holds what it needs to play on mean that its decoding has fallen asleep, and it is woken. One that waits for its
    /// bytes, or says that it buffers or has stalled for data, is left to wait.
    static constexpr int STILL_REPORTS = 3;
    static constexpr double STILL_STEP = 0.01;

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
    void setVideoSink(QObject *sink) override;

private:
    void makeEngine(const QStringList &modules);
    void fail(const QString &reason);
    /// Whether the back end waits for data, or has waited for bytes since it was last asked.
    bool waitsForData();

    void mediaLoaded() override;
    void mediaEnded() override;
    void mediaFailed(const QString &reason) override;
    void mediaStarted() override;
    void mediaPaused() override;
    void mediaPosition(double seconds) override;
    void mediaSeeked() override;
    void mediaDurationChanged() override;
    void mediaVideoSizeChanged() override;

    /// How far before its length the media may end and still count as played to its end, in seconds.
    static constexpr double END_TOLERANCE = 1;

    /// Outlives the engine, which may read it to the end.
    std::unique_ptr<MediaStream> m_stream;
    std::unique_ptr<MediaEngine> m_engine;
    /// Why there is no engine.
    QString m_missing;
    /// Known from the load on; 0 until then.
    double m_duration = 0;
    /// The last position reported or sought.
    double m_position = 0;
    /// Position reports in a row, while playing, that found the media standing where the one before had left it.
    int m_stillReports = 0;
    /// The stream's count of reads that have waited for bytes, as last seen.
    quint64 m_streamWaits = 0;
    bool m_ready = false;
    bool m_ended = false;
    bool m_stopped = false;
    bool m_failed = false;
};
