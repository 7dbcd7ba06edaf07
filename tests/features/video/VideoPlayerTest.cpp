/*
 * Drives a video player through a back end that plays only on command, so cue stops, announced
 * seconds, seeks and a held thumb are checked without waiting for real time. Most player tests
 * call start(), move the time with report() or playTo(), and read what was announced from two
 * signal spies through stops() and seconds(). A cue stop pauses the back end, and a paused
 * FakeMedia passes no report on, so a test calls play() before time can move again. The remaining
 * tests cover picture sizes, presses on the timeline, stream addresses and the iOS volume rule.
 */
#include "features/video/view/VideoPlayer.h"
#include "base/platform/AudioUtils.h"
#include "features/video/player/PlatformRules.h"
#include "features/video/view/StageInterceptor.h"
#include "features/video/view/VideoTimeline.h"
#include "support/ScopedTest.h"

#include "FakeMedia.h"

#include <QSignalSpy>

namespace {

// Ids count from 1 in list order, so the cue with id n is cuePoints.at(n - 1), also where two cues
// share a second.
std::shared_ptr<VideoResourceVO> videoWithCues(const QList<int> &begins)
{
    auto video = std::make_shared<VideoResourceVO>();
    video->resourceId = 106;
    video->videoUrl = "https://media.pavlet.example/resources/videos/focus.mp4";
    int id = 1;
    for (const int begin : begins) {
        CuePointVO cue;
        cue.cuePointId = id++;
        cue.begin = begin;
        video->cuePoints.append(cue);
    }
    return video;
}

class VideoPlayerTest : public ScopedTest
{
protected:
    void start(const QList<int> &cues)
    {
        video = videoWithCues(cues);
        player.setData(video);
        // The player makes its back end itself, so the test can reach it only through
        // FakeMedia::last, once setData() has run. becomeReady() ends with play(), so the video is
        // running when start() returns.
        media = FakeMedia::last;
        media->becomeReady();
    }

    /// The cue ids announced, in order.
    QList<int> stops() const
    {
        QList<int> ids;
        for (const QList<QVariant> &signal : cueSpy)
            ids << signal.at(0).value<CuePointVO>().cuePointId;
        return ids;
    }

    QList<int> seconds() const
    {
        QList<int> all;
        for (const QList<QVariant> &signal : progressSpy)
            all << signal.at(0).toInt();
        return all;
    }

    // Declared before the spies, which connect to the player while they are constructed.
    VideoPlayer player{{0, 0}, {923, 600}, &FakeMedia::make};
    QSignalSpy cueSpy{&player, &VideoPlayer::cuePoint};
    QSignalSpy progressSpy{&player, &VideoPlayer::videoProgress};
    std::shared_ptr<VideoResourceVO> video;
    // Turns null when the back end is deleted, which the disposal test relies on.
    QPointer<FakeMedia> media;
};

TEST_F(VideoPlayerTest, StopsAtEachCuePointOnceUntilASeek)
{
    start({0, 5, 5, 12});

    media->report(0.4);
    EXPECT_EQ(stops(), QList<int>({1})) << "a cue at 0 s stops before half a second";
    EXPECT_FALSE(media->playing);

    media->play();
    media->playTo(4.25);
    // 4.5 rounds to 5 and meets both cues. The stop calls pause(), which reports 4.5 once more
    // from inside, and that nested report must not add another stop.
    media->report(4.5);
    EXPECT_EQ(stops(), QList<int>({1, 2, 3})) << "two cues of one second both stop, in list order";
    EXPECT_TRUE(video->cuePoints.at(1).checked && video->cuePoints.at(2).checked);

    media->play();
    // Begins by reporting 4.5 again, still in the second of both cues; being checked, they let it
    // pass.
    media->playTo(11.25);
    EXPECT_EQ(stops().size(), 3) << "a resumed cue does not stop again, and 11.25 s is not yet 12";
    media->report(11.5);
    EXPECT_EQ(stops().last(), 4) << "halves go up";

    // A seek past a cue does not stop there; one back before it re-arms it.
    media->play();
    player.seekTo(30);
    // The seek forward has unchecked the cue at 12 s, but playing on from 30 cannot meet it. It
    // stops again only after the seek to 11.6, which rounds to 12.
    EXPECT_FALSE(video->cuePoints.at(3).checked);
    media->playTo(31);
    EXPECT_EQ(stops().size(), 4);
    player.seekTo(11.6);
    media->report(11.6);
    EXPECT_EQ(stops().size(), 5) << "a seek that lands within half a second of a cue stops there";
}

TEST_F(VideoPlayerTest, ALateTimeReportSkipsNoSecondButASeekOrAJumpDoes)
{
    start({20, 40, 60});
    media->playTo(19);
    // No report falls in second 20: the player goes from 19 to 21 and has to fill in the second
    // between, together with its cue.
    media->report(21.3);
    EXPECT_EQ(stops(), QList<int>({1})) << "reports a second and more apart still meet the cue between them";
    EXPECT_EQ(seconds().mid(19), QList<int>({19, 20, 21})) << "and announce every second between them once";

    media->play();
    // A seek starts the count anew, so the gap from 21 to 45 is not filled, while the one from 45
    // to 47 is.
    player.seekTo(45);
    media->report(45);
    media->report(47);
    EXPECT_EQ(stops(), QList<int>({1})) << "a seek over a cue passes it by";
    EXPECT_EQ(seconds().mid(22), QList<int>({45, 46, 47}));

    player.tapCueMarker(60);
    media->report(60);
    EXPECT_EQ(stops(), QList<int>({1, 3})) << "a jump stops only at its own cue";
    // Seconds 0 to 21 are 22 entries and 45 to 47 are three more, so the jump does not even
    // announce second 60.
    EXPECT_EQ(seconds().size(), 25) << "and announces no second that it jumps over";
}

TEST_F(VideoPlayerTest, AnnouncesEverySecondOnceAndAgainAfterASeek)
{
    start({});

    // Reports come every quarter second: 0.5, 0.75, 1 and 1.25 all round to 1, which is announced
    // once.
    media->playTo(3);
    EXPECT_EQ(seconds(), QList<int>({0, 1, 2, 3}));

    player.seekTo(3.2);
    media->report(3.2);
    EXPECT_EQ(seconds(), QList<int>({0, 1, 2, 3, 3})) << "the second announced last comes again after a seek";

    // pause() repeats 3.2, FakeMedia holds back the 3.4 because it is paused, and 3.45 still
    // rounds to 3, so there is no new second.
    media->pause();
    media->report(3.4);
    media->play();
    media->report(3.45);
    EXPECT_EQ(seconds().size(), 5) << "a pause and a resume announce nothing new";
}

TEST_F(VideoPlayerTest, AMarkerJumpStopsAtItsCueAndKeepsItChecked)
{
    start({10, 20});
    media->playTo(2);

    player.tapCueMarker(0);
    player.tapCueMarker(15);
    EXPECT_TRUE(stops().isEmpty()) << "a marker at 0 s and a time without a cue do nothing";

    player.tapCueMarker(20);
    // The stop is announced by the tap itself, before any report() from the test.
    EXPECT_EQ(stops(), QList<int>({2}));
    EXPECT_EQ(media->seeks, QList<double>({20}));
    EXPECT_EQ(player.position(), 20) << "the timeline shows the cue before the jump's first time report";
    EXPECT_TRUE(video->cuePoints.at(1).checked) << "the jump's own seek unchecks nothing";
    EXPECT_FALSE(media->playing) << "it pauses as its cue is announced, as the play button does";
    EXPECT_FALSE(player.isPlaying());

    media->report(20);
    EXPECT_FALSE(media->playing);
    media->play();
    // Reports 20, 20.25 and 20.5, the first two in the cue's own second. Only its checked mark
    // keeps it from stopping again.
    media->playTo(20.5);
    EXPECT_EQ(stops(), QList<int>({2}));

    // A later seek unchecks again.
    player.seekTo(19.8);
    EXPECT_FALSE(video->cuePoints.at(1).checked);
}

TEST_F(VideoPlayerTest, CompletesOnceAndAnnouncesNothingAfterDisposal)
{
    start({50});
    QSignalSpy completeSpy(&player, &VideoPlayer::complete);

    // FakeMedia never ends by itself, so the test sends the signal.
    emit media->ended();
    EXPECT_EQ(completeSpy.size(), 1);
    EXPECT_TRUE(media->stopped);

    const QPointer<FakeMedia> old = media;
    player.dispose();
    ASSERT_FALSE(old.isNull()) << "it goes later, since disposal may happen inside its own announcement";
    // Sent at the cue's own second, so a player still listening would show up in both spies.
    emit old->timeReport(50);
    EXPECT_TRUE(cueSpy.isEmpty() && progressSpy.isEmpty());
}

TEST_F(VideoPlayerTest, AHeldThumbStopsAtNoCueAndEndsNothingUntilItIsLetGo)
{
    start({20});
    QSignalSpy completeSpy(&player, &VideoPlayer::complete);
    media->playTo(2);

    // holdAt() takes a fraction of the duration, which is 96 s in FakeMedia, so 20.0 / 96 is
    // second 20.
    player.holdAt(20.0 / 96);
    EXPECT_FALSE(media->playing) << "nothing plays under a held thumb";
    EXPECT_TRUE(player.isPlaying()) << "the play button stays as it was";
    // Emitted directly, because report() sends nothing while the back end is not playing.
    emit media->timeReport(20);
    EXPECT_TRUE(stops().isEmpty()) << "a report on its way when the thumb was taken stops nowhere";
    EXPECT_EQ(player.position(), 20) << "and the timeline stays at the thumb";

    player.holdAt(1.5);
    EXPECT_EQ(player.position(), 96) << "past the end the thumb rests at the end";
    EXPECT_LT(media->seeks.last(), 96) << "the back end is kept short of its end";
    player.holdAt(40.0 / 96);
    player.letGo();
    EXPECT_EQ(media->seeks.last(), 40);
    EXPECT_TRUE(media->playing) << "let go, it plays on from there";
    media->playTo(41);
    EXPECT_TRUE(stops().isEmpty());
    EXPECT_EQ(completeSpy.size(), 0);

    // Let go on a cue, the seek has re-armed it as a tap there does.
    player.holdAt(20.0 / 96);
    player.letGo();
    // The video was playing before this hold, so it plays on when let go and the report gets
    // through. The stop then pauses it, which is the state the next hold starts from.
    media->report(20);
    EXPECT_EQ(stops(), QList<int>({1}));

    // A paused video stays paused where it is let go; at the end it completes once.
    player.holdAt(50.0 / 96);
    player.letGo();
    EXPECT_FALSE(media->playing);
    EXPECT_FALSE(player.isPlaying());
    player.holdAt(1);
    emit media->ended();
    EXPECT_EQ(completeSpy.size(), 0) << "nothing ends while the thumb is held";
    player.letGo();
    EXPECT_EQ(completeSpy.size(), 1);
    EXPECT_TRUE(media->stopped);
    // No hold came before this call, so it must not complete the video a second time.
    player.letGo();
    EXPECT_EQ(completeSpy.size(), 1);
}

TEST(VideoTimelineTest, APressOnAMarkerAwayFromTheThumbWaitsForItsTap)
{
    // Markers at 100 and 130 reach 20 each way, and so does the thumb.
    const QList<double> markers{100, 130};
    // Goes with markers by index: a press that hits the marker at 130 gives second 26, not a
    // position.
    const QList<int> cues{20, 26};
    // At 112 the markers are 12 and 18 away, so the first wins; at 116 they are 16 and 14 away, so
    // the second does. With the thumb at 121 a press at 100 is 21 away from it, just beyond its
    // reach, and the marker gets the press.
    const struct
    {
        double x;
        double thumb;
        std::optional<int> cue;
    } cases[] = {
        {100, 300, 20},           // on a marker
        {80, 300, 20},            // at the edge of its reach
        {112, 300, 20},           // within both, nearer the first
        {116, 300, 26},           // within both, nearer the second
        {150, 300, 26},           // at the edge of the second one's reach
        {151, 300, std::nullopt}, // beyond both
        {100, 110, std::nullopt}, // under the thumb, which takes the press
        {100, 121, 20},           // the thumb's reach ends before the marker's middle
    };
    for (const auto &c : cases)
        EXPECT_EQ(VideoTimeline::cueUnder(c.x, c.thumb, markers, cues), c.cue) << c.x << " by the thumb at " << c.thumb;
}

TEST_F(VideoPlayerTest, TakesItsSizeFromTheVideoAndKeepsItsAspect)
{
    QSignalSpy resized(&player, &VideoPlayer::stageVideoResize);
    // start() is not used here, since it would make the back end ready before the empty picture
    // could be checked.
    video = videoWithCues({});
    player.setData(video);
    media = FakeMedia::last;
    EXPECT_TRUE(player.videoRect().isEmpty()) << "nothing is placed before the video has a size";
    EXPECT_EQ(resized.size(), 0);

    media->becomeReady({1920, 1080});
    EXPECT_EQ(resized.size(), 1);
    const QRectF picture = player.videoRect();
    EXPECT_LE(picture.width(), 923);
    // The picture and the control bar share the 600 of height, so the bar counts against the
    // picture.
    EXPECT_LE(picture.height() + VideoPlayer::controlBarHeight(), 600);
    EXPECT_NEAR(picture.width() / picture.height(), 16.0 / 9, 0.01);

    player.setFullScreen(true);
    EXPECT_NEAR(player.videoRect().width() / player.videoRect().height(), 16.0 / 9, 0.01);
    EXPECT_EQ(resized.size(), 1) << "a fullscreen player tells its dialog nothing";
}

TEST(StageInterceptorTest, FitsThePictureIntoItsRoom)
{
    struct Case
    {
        QSize video;
        QSizeF minimum;
        QSizeF room;
        QSizeF expected;
    };
    // The sizes come out as whole numbers. For the minimum, the larger scale counts: 400 / 180
    // beats 600 / 320, and 320 * 400 / 180 gives 711. For the room, the smaller one counts: 1080 *
    // 923 / 1920 gives 519, and 480 * 500 / 854 gives 281.
    const Case cases[] = {
        {{854, 480}, {0, 0}, {923, 600}, {854, 480}},     // its own size where it fits
        {{320, 180}, {600, 400}, {923, 600}, {711, 400}}, // at least the minimum, aspect kept
        {{1920, 1080}, {0, 0}, {923, 600}, {923, 519}},   // no wider than the room
        {{480, 854}, {0, 0}, {923, 500}, {281, 500}},     // no higher either
        {{0, 480}, {0, 0}, {923, 600}, {}},               // nothing before there is a size
    };
    for (const Case &c : cases)
        EXPECT_EQ(StageInterceptor::normalVideoSize(c.video, c.minimum, c.room), c.expected) << c.video.width();

    const QRectF full = StageInterceptor::fullScreenVideoRect({854, 480}, {1024, 768});
    // The full width is used: 480 * 1024 / 854 is about 575.55, which becomes 576.
    EXPECT_EQ(full.size(), QSizeF(1024, 576));
    // The control panel's height is taken off first, and what the picture leaves of the rest is
    // split evenly above and below it.
    EXPECT_EQ(full.top(), (768 - StageInterceptor::CONTROL_PANEL_HEIGHT - 576) / 2);
}

TEST(PlatformRulesTest, StreamsTheMediaHostsVideosOnAndroid)
{
    const AppSettings::StreamingHosts hosts{
        .mediaHostLabel = "media", .streamingHostLabel = "stream", .hostDomain = ".pavlet.example"};
    // In the second case the media host's name comes up again in the path: the first one becomes
    // the streaming host, and the inserted part goes in after the last. An address on another host
    // comes back unchanged.
    const struct
    {
        QString given;
        QString expected;
    } cases[] = {
        {"https://media.pavlet.example/videos/focus.mp4", "rtmp://stream.pavlet.example/cfx/st/mp4:videos/focus.mp4"},
        {"https://media.pavlet.example/a/media.pavlet.example/b.mp4",
         "rtmp://stream.pavlet.example/a/media.pavlet.example/cfx/st/mp4:b.mp4"},
        {"https://127.0.0.1:4433/resources/videos/focus.mp4", "https://127.0.0.1:4433/resources/videos/focus.mp4"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PlatformRules::androidStreamAddress(c.given, hosts), c.expected);
        EXPECT_EQ(PlatformRules::androidStreamAddress(c.given, hosts), c.expected) << "the same twice";
        EXPECT_EQ(PlatformRules::androidStreamAddress(c.given, {}), c.given) << "without hosts in the settings";
    }
}

TEST_F(VideoPlayerTest, OnAndroidHandsTheBackEndTheSameStreamEveryTime)
{
    AppSettings settings = *AppSettings::instance();
    settings.platform.os = OperatingSystem::Android;
    settings.streaming = {.mediaHostLabel = "media", .streamingHostLabel = "stream", .hostDomain = ".pavlet.example"};
    restartScope(settings);
    // The list is static and still holds the addresses of earlier tests.
    FakeMedia::addresses.clear();

    video = videoWithCues({});
    player.setData(video);
    // The same video object is given twice. If the player wrote the stream address back into
    // videoUrl, this second call would start from an address already changed.
    player.setData(video);
    const QString stream = "rtmp://stream.pavlet.example/cfx/st/mp4:resources/videos/focus.mp4";
    EXPECT_EQ(FakeMedia::addresses, QStringList({stream, stream}));
    EXPECT_EQ(video->videoUrl, "https://media.pavlet.example/resources/videos/focus.mp4");
}

TEST_F(VideoPlayerTest, OnIosMutingSilencesTheDeviceAndBringsBackItsVolume)
{
    AudioUtils &audio = *AudioUtils::instance();
    IosVolumeRule rule;
    rule.apply(false, audio);
    EXPECT_EQ(audio.systemVolume(), 1) << "full volume without a mute before";

    audio.setVolume(0.4);
    rule.apply(true, audio);
    EXPECT_EQ(audio.systemVolume(), 0);
    // A volume set while muted is not kept: the mute remembered 0.4, and that is what comes back,
    // not 0.7.
    audio.setVolume(0.7);
    rule.apply(false, audio);
    EXPECT_EQ(audio.systemVolume(), 0.4);
}

} // namespace
