#pragma once

#include "features/video/player/IMediaPlayer.h"

#include <QPointer>

/// A back end that plays only when the test says so.
class FakeMedia : public IMediaPlayer
{
    Q_OBJECT

public:
    /// The last one made, and every address given to one.
    static inline QPointer<FakeMedia> last;
    static inline QStringList addresses;

    FakeMedia() { last = this; }

    static std::unique_ptr<IMediaPlayer> make() { return std::make_unique<FakeMedia>(); }

    void load(const QUrl &url) override { addresses << url.toString(); }
    void play() override
    {
        playing = true;
        emit started();
    }
    /// As Qt's back end does, it reports the time once more from inside the pause.
    void pause() override
    {
        if (playing)
            emit timeReport(at);
        playing = false;
        emit paused();
    }
    void stop() override
    {
        playing = false;
        stopped = true;
    }
    void seek(double seconds) override
    {
        at = seconds;
        seeks << seconds;
        emit seeked();
    }
    void setMuted(bool value) override { muted = value; }

    bool isPlaying() const override { return playing; }
    double position() const override { return at; }
    double duration() const override { return length; }
    QSize videoSize() const override { return size; }
    void setVideoSink(QObject *) override {}

    /// Plays on from where it is to `seconds`, with a report every quarter second.
    void playTo(double seconds)
    {
        for (double t = at; t <= seconds + 1e-9; t += 0.25)
            report(t);
    }
    void report(double seconds)
    {
        at = seconds;
        if (playing)
            emit timeReport(seconds);
    }
    void becomeReady(QSize videoSize = {854, 480})
    {
        size = videoSize;
        emit ready();
        emit videoSizeChanged();
        play();
    }

    bool playing = false;
    bool stopped = false;
    bool muted = false;
    double at = 0;
    double length = 96;
    QSize size;
    QList<double> seeks;
};
