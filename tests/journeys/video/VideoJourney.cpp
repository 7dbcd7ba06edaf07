#include "VideoJourney.h"
#include "base/consts/StyleConst.h"
#include "features/video/player/MediaStream.h"
#include "features/video/player/QtMediaPlayer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPluginLoader>

namespace {

constexpr QLatin1StringView VIDEO_PATH{"/resources/videos/focus.mp4"};

/// Whether a library of that name is loaded into the process.
bool isLoaded(const QString &name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name.toUtf8());
}

TEST_F(VideoJourney, AsksAtItsCuePointReportsProgressAndCountsAsDone)
{
    openVideo();
    waitForPosition(1.5);
    EXPECT_TRUE(player()->isPlaying());
    EXPECT_FALSE(player()->videoRect().isEmpty()) << "the picture has its place once the video has a size";
    EXPECT_NEAR(player()->videoRect().width() / player()->videoRect().height(), 854.0 / 480, 0.01);
    EXPECT_EQ(player()->duration(), 96);
    EXPECT_TRUE(isLoaded("libffmpegmediaplugin")) << "the back end that reads on a thread of its own plays it";
    EXPECT_FALSE(isLoaded("libgstreamermediaplugin"));
    screenshot("video");

    // A seek ahead plays into the first cue point, whose quiz pauses the video. The play button offers play from the
    // cue's stop on, however long the player's thread takes to pause.
    watchThePlayButtonAtEachCue();
    seekTo(16);
    waitUntil([this] { return isShown("QUIZ_POPUP"); }, "the cue point's quiz shows");
    EXPECT_EQ(m_buttonAtTheCue, QStringLiteral("play_arrow"));
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_EQ(sent("quizstart/").size(), 1);
    screenshot("video-cue-quiz");
    const QRectF quiz = bounds("QUIZ_POPUP");
    const QRectF bar = bounds("videoControlBar");
    EXPECT_TRUE(bounds("VIDEO_POPUP").contains(quiz)) << "the quiz stands within the video's dialog";
    EXPECT_TRUE(!quiz.intersects(bar) || quiz.contains(bar)) << "the quiz stands clear of the control bar or covers it";

    tapNth("checkbox", 0);
    tap("navigationButton");
    waitUntil([this] { return !isShown("QUIZ_POPUP"); }, "the quiz closes");
    EXPECT_EQ(sent("questionanswer/").size(), 1);
    waitUntil([this] { return player()->isPlaying(); }, "the video plays on");

    // The position is reported at the 30-second mark.
    seekTo(28);
    waitUntil([this] { return !sent("videoprogress/").isEmpty(); }, "the position is reported");
    EXPECT_EQ(sent("videoprogress/").first()["progressMs"].toInt(), 30000);

    tap("videoMuteButton");
    EXPECT_TRUE(player()->isMuted());
    tap("videoFullScreenButton");
    EXPECT_EQ(bounds("VIDEO_POPUP"), QRectF(0, 0, StyleConst::APP_WIDTH(), StyleConst::APP_HEIGHT()));
    screenshot("video-fullscreen");
    tap("videoFullScreenButton");
    EXPECT_FALSE(player()->isFullScreen());

    tap("closeButton");
    EXPECT_EQ(popup(), nullptr);
    waitUntil([this] { return sent("resourcedone/").size() == 1; }, "the video counts as done");
    settle();
    EXPECT_EQ(sent("resourcedone/").size(), 1);
    EXPECT_TRUE(isReachable("resource102")) << "the quiz after the video opens";
}

TEST_F(VideoJourney, CompletesOnceAtItsEndAfterAPauseAndAResume)
{
    openVideo();
    waitForPosition(0.5);
    VideoPlayer *video = player();
    int completes = 0;
    double completedAt = 0;
    QObject::connect(video, &VideoPlayer::complete, video, [&] {
        ++completes;
        completedAt = video->position();
    });

    seekTo(90);
    waitForPosition(91);
    tap("videoPlayButton");
    waitUntil([this] { return !player()->isPlaying(); }, "the video pauses");
    const double pausedAt = player()->position();
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 500)
        frames(1);
    EXPECT_NEAR(player()->position(), pausedAt, 0.1) << "a paused video stays where it is";

    tap("videoPlayButton");
    waitUntil([] { return popup() == nullptr; }, "the video plays to its end and its dialog closes");
    EXPECT_EQ(completes, 1);
    EXPECT_GE(completedAt, 95) << "it completes at its end";
    settle();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(sent("resourcedone/").size(), 1);
}

TEST_F(VideoJourney, ClosedWhilePlayingOrWhileASeekWaitsForBytesItCountsAsDoneWithoutCompleting)
{
    openResourceCentre();
    for (const bool seekWaits : {false, true}) {
        SCOPED_TRACE(seekWaits ? "while a seek waits for bytes" : "while it plays");
        if (seekWaits) {
            // The first transfer is slow and every later one is held, so a seek far ahead waits for its bytes.
            standIn.script(VIDEO_PATH, {.bytesPerSecond = 100'000, .server = "media", .times = 1});
            standIn.script(VIDEO_PATH, {.hold = true, .server = "media"});
        }
        const qsizetype asked = standIn.calls(VIDEO_PATH).size();
        tapVideo();
        waitForPosition(1);
        VideoPlayer *video = player();
        int completes = 0;
        QObject::connect(video, &VideoPlayer::complete, video, [&] { ++completes; });
        // Started before the seek, so it runs out before the read that the seek makes would give up on its bytes.
        const QDeadlineTimer beforeTheReadGivesUp(MediaStream::READ_TIMEOUT_MS);
        if (seekWaits) {
            seekTo(80);
            waitUntil([&] { return standIn.calls(VIDEO_PATH).size() > asked + 1; },
                      "the seek asks for the bytes at its new place");
            frames(2);
            EXPECT_NEAR(player()->position(), 80, secondsPerPixel()) << "no time is reported before the bytes come";

            // The player's thread now waits in a read for bytes that stay held until that read gives up and fails
            // the video. A call that waited for that thread would come back only then.
            m_media->pause();
            m_media->play();
            m_media->setMuted(true);
            m_media->setMuted(false);
            m_media->seek(40);
            EXPECT_FALSE(beforeTheReadGivesUp.hasExpired()) << "a call of the interface thread waited for the player";
            frames(2);
            EXPECT_FALSE(player()->hasFailed());
        }

        tap("closeButton");
        EXPECT_EQ(popup(), nullptr) << "the dialog goes with the frame of the tap";
        settle();
        EXPECT_EQ(m_media, nullptr) << "the player has let go of its back end";
        if (seekWaits) {
            EXPECT_FALSE(beforeTheReadGivesUp.hasExpired()) << "letting go of the player waited for the held bytes";
        }
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(sent("resourcedone/").size(), seekWaits ? 2 : 1);
    }
    standIn.release();
}

TEST_F(VideoJourney, AVideoThatCannotBeHadSaysSoAndClosesAsUsual)
{
    launch();
    standIn.script("/resources/videos/focus.mp4", {.status = 404, .server = "media"});
    openVideo();
    // On a busy machine the dialog may show before the answer has come.
    waitUntil([this] { return text("videoProblem") == localized("VideoCannotPlay"); }, "the dialog says so");
    screenshot("video-unplayable");
    tap("closeButton");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sent("resourcedone/").size(), 1) << "a video closed early counts as done";

    // Without its media module the app fails the video in the same way.
    standIn.clearScripts();
    VideoPopup::useBackend(
        [] { return std::make_unique<QtMediaPlayer>(QStringLiteral("/nowhere/pavlet_mediabackend")); });
    tapVideo();
    VideoPopup::useBackend({});
    EXPECT_EQ(text("videoProblem"), localized("VideoCannotPlay"));
    EXPECT_TRUE(player()->hasFailed());
    tap("closeButton");
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(sent("resourcedone/").size(), 2);
}

TEST_F(VideoJourney, StartsPlayingLongBeforeTheWholeFileHasArrived)
{
    constexpr int BYTES_PER_SECOND = 100'000;
    launch();
    const qint64 size = standIn.fetch(standIn.settings().mediaServerUrl + "resources/videos/focus.mp4").body.size();
    standIn.script("/resources/videos/focus.mp4", {.bytesPerSecond = BYTES_PER_SECOND, .server = "media"});
    openResourceCentre();
    QElapsedTimer clock;
    clock.start();
    tapVideo();
    waitForPosition(1);
    EXPECT_LT(clock.elapsed(), 1000 * size / BYTES_PER_SECOND * 3 / 4)
        << "the whole file takes " << 1000 * size / BYTES_PER_SECOND << " ms";
    // The app quits with the video playing.
}

/// The media module's engines, each with the wakes that its player asks of it counted and what its back end says
/// heard on the way to the player.
class HeardEngines : public MediaEngineFactory
{
public:
    struct Heard
    {
        int wakes = 0;
        int statuses = 0; ///< Loaded, ended or failed.
        int states = 0;   ///< Started or paused.
    };

    std::unique_ptr<MediaEngine> create(MediaEngine::Listener &listener) override
    {
        QPluginLoader module(QCoreApplication::applicationDirPath() + "/pavlet_mediabackend");
        auto *engines = qobject_cast<MediaEngineFactory *>(module.instance());
        if (!engines)
            throw std::runtime_error(module.errorString().toStdString());
        auto engine = std::make_unique<Engine>(listener, heard);
        engine->take(engines->create(*engine));
        last = engine.get();
        return engine;
    }

    /// The newest engine's own, past its player.
    MediaEngine &lastEngine() const { return last->engine(); }

    Heard heard;

private:
    class Engine : public MediaEngine, public MediaEngine::Listener
    {
    public:
        Engine(MediaEngine::Listener &player, Heard &heard)
            : m_player(player)
            , m_heard(heard)
        {
        }
        Q_DISABLE_COPY_MOVE(Engine)

        void take(std::unique_ptr<MediaEngine> engine) { m_engine = std::move(engine); }
        MediaEngine &engine() const { return *m_engine; }

        void play(const QUrl &url) override { m_engine->play(url); }
        void play(QIODevice *device, const QUrl &url) override { m_engine->play(device, url); }
        void play() override { m_engine->play(); }
        void pause() override { m_engine->pause(); }
        void stop() override { m_engine->stop(); }
        void seek(double seconds) override { m_engine->seek(seconds); }
        void setMuted(bool muted) override { m_engine->setMuted(muted); }
        void wake() override
        {
            ++m_heard.wakes;
            m_engine->wake();
        }
        bool isPlaying() const override { return m_engine->isPlaying(); }
        double position() const override { return m_engine->position(); }
        double duration() const override { return m_engine->duration(); }
        bool isWaitingForData() const override { return m_engine->isWaitingForData(); }
        QSize videoSize() const override { return m_engine->videoSize(); }
        void setVideoSink(QObject *sink) override { m_engine->setVideoSink(sink); }

        void mediaLoaded() override
        {
            ++m_heard.statuses;
            m_player.mediaLoaded();
        }
        void mediaEnded() override
        {
            ++m_heard.statuses;
            m_player.mediaEnded();
        }
        void mediaFailed(const QString &reason) override
        {
            ++m_heard.statuses;
            m_player.mediaFailed(reason);
        }
        void mediaStarted() override
        {
            ++m_heard.states;
            m_player.mediaStarted();
        }
        void mediaPaused() override
        {
            ++m_heard.states;
            m_player.mediaPaused();
        }
        void mediaPosition(double seconds) override { m_player.mediaPosition(seconds); }
        void mediaSeeked() override { m_player.mediaSeeked(); }
        void mediaDurationChanged() override { m_player.mediaDurationChanged(); }
        void mediaVideoSizeChanged() override { m_player.mediaVideoSizeChanged(); }

    private:
        MediaEngine::Listener &m_player;
        Heard &m_heard;
        std::unique_ptr<MediaEngine> m_engine;
    };

    Engine *last = nullptr;
};

TEST_F(VideoJourney, ASeekIntoBytesNotReadYetWaitsForThemUnwokenAndPlaysOnWhenTheyCome)
{
    // The first transfer is fast enough to play from; the one that a seek far ahead starts brings the bytes of the
    // seek's first pictures only after several of the back end's reports that find the time standing.
    constexpr int BYTES_PER_SECOND = 60'000;
    constexpr int SEEK_BYTES_PER_SECOND = 2'000;
    constexpr double TARGET = 64;
    launch();
    standIn.script(VIDEO_PATH, {.bytesPerSecond = BYTES_PER_SECOND, .server = "media", .times = 1});
    standIn.script(VIDEO_PATH, {.bytesPerSecond = SEEK_BYTES_PER_SECOND, .server = "media"});
    HeardEngines engines;
    VideoPopup::useBackend([&] {
        auto media = std::make_unique<QtMediaPlayer>(engines);
        m_media = media.get();
        return media;
    });
    openVideo();
    waitForPosition(1);

    // A wake keeps its pause and its play from the player, and passes on whatever else the back end says meanwhile.
    // Played from its load, the back end says that its media is loaded; as it first pauses, that the media is buffered.
    // A video whose decoding fell asleep as it loaded has paused already, in the wake that its player gave it.
    if (engines.heard.wakes == 0) {
        const HeardEngines::Heard before = engines.heard;
        engines.lastEngine().wake();
        waitUntil([&] { return engines.heard.statuses > before.statuses; },
                  "the status that the back end raises within the wake reaches the player");
        EXPECT_EQ(engines.heard.states, before.states) << "the wake's pause and play are not announced";
        EXPECT_TRUE(m_media->isPlaying());
    }

    const qsizetype asked = standIn.calls(VIDEO_PATH).size();
    seekTo(TARGET);
    waitUntil([&] { return standIn.calls(VIDEO_PATH).size() > asked; }, "the seek asks for the bytes at its new place");

    // While it waits for them, the back end says that it plays and reports its time a millisecond on about once a
    // second, as asleep decoding does.
    int standing = 0;
    double last = -1;
    const QObject watch;
    QObject::connect(m_media, &IMediaPlayer::timeReport, &watch, [&](double seconds) {
        if (std::abs(seconds - std::exchange(last, seconds)) < QtMediaPlayer::STILL_STEP)
            ++standing;
    });
    const auto playsOn = [&] { return player()->position() > TARGET + 0.5; };
    waitUntil([&] { return standing > QtMediaPlayer::STILL_REPORTS || playsOn(); },
              "the back end reports its time standing as it waits for the seek's bytes");
    ASSERT_GT(standing, QtMediaPlayer::STILL_REPORTS) << "the bytes came before the time had stood long enough";
    EXPECT_TRUE(m_media->isPlaying());
    EXPECT_EQ(engines.heard.wakes, 0) << "a video that waits for its bytes is not woken";

    waitUntil(playsOn, "the video plays on once the seek's bytes come");
    EXPECT_NEAR(player()->position(), TARGET + 0.5, 1.5);
    EXPECT_EQ(engines.heard.wakes, 0);
    EXPECT_FALSE(player()->hasFailed());
}

} // namespace
