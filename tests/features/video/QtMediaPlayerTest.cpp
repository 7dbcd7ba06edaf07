#include "features/video/player/QtMediaPlayer.h"

#include <QSignalSpy>

#include <functional>

namespace {

/// Does what it is told at once; the test speaks for Qt's back end through the engine's listener.
class FakeEngine : public MediaEngine
{
public:
    explicit FakeEngine(Listener &listener)
        : listener(listener)
    {
    }

    void play(const QUrl &) override { playing = true; }
    void play(QIODevice *, const QUrl &) override { playing = true; }
    void play() override { playing = true; }
    void pause() override { playing = false; }
    void stop() override { playing = false; }
    void seek(double) override {}
    void setMuted(bool) override {}
    void wake() override { ++wakes; }

    bool isPlaying() const override { return playing; }
    double position() const override { return 0; }
    double duration() const override { return 96; }
    bool isWaitingForData() const override { return waitingForData; }
    QSize videoSize() const override { return {}; }
    void setVideoSink(QObject *) override {}

    Listener &listener;
    bool playing = false;
    bool waitingForData = false;
    int wakes = 0;
};

class FakeEngines : public MediaEngineFactory
{
public:
    std::unique_ptr<MediaEngine> create(MediaEngine::Listener &listener) override
    {
        auto engine = std::make_unique<FakeEngine>(listener);
        last = engine.get();
        return engine;
    }

    FakeEngine *last = nullptr;
};

/// A player whose back end has loaded and said that it plays.
struct Playing
{
    Playing()
    {
        media.load(QUrl("file:///videos/focus.mp4"));
        engine().listener.mediaLoaded();
        engine().listener.mediaStarted();
    }

    FakeEngine &engine() const { return *engines.last; }
    void report(double seconds) const { engine().listener.mediaPosition(seconds); }

    FakeEngines engines;
    QtMediaPlayer media{engines};
};

constexpr int STILL = QtMediaPlayer::STILL_REPORTS;

TEST(QtMediaPlayerTest, WakesABackEndThatSaysItPlaysWhileItsTimeStandsStill)
{
    Playing video;
    QSignalSpy started(&video.media, &IMediaPlayer::started);
    QSignalSpy paused(&video.media, &IMediaPlayer::paused);
    QSignalSpy reports(&video.media, &IMediaPlayer::timeReport);

    // As it raced under load: the back end has loaded and says that it plays, shows no picture, and reports a time
    // a millisecond on each time, for as long as anybody waits.
    for (int report = 1; report <= 3 * STILL; ++report)
        video.report(report / 1000.0);
    EXPECT_EQ(video.engine().wakes, 3) << "woken once for each run of reports that find it standing";
    EXPECT_EQ(reports.size(), 3 * STILL) << "every report is passed on";
    EXPECT_TRUE(started.isEmpty() && paused.isEmpty()) << "the wake is not announced";

    // Woken, it plays on, and is left alone.
    for (int report = 1; report <= 3 * STILL; ++report)
        video.report(0.03 + report / 12.0);
    EXPECT_EQ(video.engine().wakes, 3);
}

TEST(QtMediaPlayerTest, LeavesAloneATimeThatStandsStillForAReasonOrMovesOnSlowly)
{
    // A report comes about every 100 ms, and on a busy device every other one may find the picture that the one
    // before found.
    QList<double> twicePerPicture;
    for (int picture = 0; picture < 5 * STILL; ++picture)
        twicePerPicture << 10 + picture / 24.0 << 10 + picture / 24.0;
    struct Case
    {
        const char *what;
        std::function<void(QtMediaPlayer &)> before;
        QList<double> reports;
    };
    for (const auto &[what, before, reports] : std::initializer_list<Case>{
             {"paused", &QtMediaPlayer::pause, QList<double>(10 * STILL, 40)},
             {"stopped", &QtMediaPlayer::stop, QList<double>(10 * STILL, 40)},
             {"at its last picture, before the end is announced", {}, QList<double>(10 * STILL, 95.96)},
             {"reported twice on each picture, as on a busy device", {}, twicePerPicture},
         }) {
        SCOPED_TRACE(what);
        Playing video;
        if (before)
            before(video.media);
        for (const double at : reports)
            video.report(at);
        EXPECT_EQ(video.engine().wakes, 0);
    }
}

TEST(QtMediaPlayerTest, LeavesABackEndThatWaitsForDataToWaitAndWakesItOnceItHasWhatItNeeds)
{
    // On a slow line, after a seek into bytes not read yet, the back end says that it plays and reports its time a
    // millisecond on about once a second, as asleep decoding does. Waiting for data, it is not woken.
    Playing video;
    video.engine().waitingForData = true;
    for (int report = 1; report <= 5 * STILL; ++report)
        video.report(64.923 + report / 1000.0);
    EXPECT_EQ(video.engine().wakes, 0);

    // With its data in and its time still standing, its decoding sleeps.
    video.engine().waitingForData = false;
    for (int report = 1; report <= STILL; ++report)
        video.report(64.93 + report / 1000.0);
    EXPECT_EQ(video.engine().wakes, 1) << "a wait for data does not count towards a stall, nor hides one after it";
}

} // namespace
