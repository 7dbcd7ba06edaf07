#include "VideoJourney.h"
#include "ui/theme/Theme.h"

#include <QElapsedTimer>
#include <QVideoFrame>
#include <QVideoSink>

using namespace std::chrono_literals;

namespace {

/// The timeline under a finger that rests on it: a held thumb is not playing, whether it lies past the end, on a cue
/// or over a cue's marker.
class TimelineJourney : public VideoJourney
{
protected:
    QQuickItem *timeline() const { return find("videoTimeline"); }
    double xAt(double seconds) const { return m_width * seconds / m_duration; }

    /// Presses on the thumb where it is now.
    void pressOnThumb() { pressAt(player()->position()); }

    void pressAt(double seconds)
    {
        // Kept for the moves that follow, which go on if the video ends under the finger.
        m_width = timeline()->width();
        m_duration = player()->duration();
        pressAtX(xAt(seconds));
    }

    /// Presses at `x` of the timeline, which may lie beyond its ends.
    void pressAtX(double x)
    {
        m_width = timeline()->width();
        m_duration = player()->duration();
        m_x = x;
        pressOn(timeline(), QPointF(m_x, timeline()->height() / 2));
    }

    /// Moves the finger, still down, to where the timeline shows `seconds`, or that far past its end.
    void moveTo(double seconds) { moveToX(xAt(seconds)); }

    void moveToX(double x)
    {
        moveBy(QPointF(x - m_x, 0), 4);
        m_x = x;
    }

    /// The track's last whole pixel on the screen, in the timeline's coordinates.
    double lastPixelX() const
    {
        const QRectF track = timeline()->mapRectToScene(timeline()->boundingRect());
        return timeline()->mapFromScene(QPointF(std::ceil(track.right()) - 1, track.top())).x();
    }

    void pause()
    {
        tap("videoPlayButton");
        waitUntil([this] { return !player()->isPlaying(); }, "the video pauses");
    }

    /// Keeps the finger where it is while the video's own time runs on.
    void rest(std::chrono::milliseconds duration)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < duration.count())
            frames(1);
    }

    /// Lets go, and starts the clock of where the video may have got to since.
    void letGo()
    {
        release();
        m_sinceAction.start();
    }

    void answerQuiz()
    {
        m_sinceAction.start();
        tapNth("checkbox", 0);
        tap("navigationButton");
        waitUntil([this] { return !isShown("QUIZ_POPUP"); }, "the quiz closes");
    }

    /// Waits until the video plays on, and sees that it does so from `seconds`, where the last action sent it.
    void playsOnFrom(double seconds)
    {
        waitUntil([&] { return player()->isPlaying() && player()->position() > seconds + 0.2; },
                  QString("the video plays on from %1 s").arg(seconds));
        EXPECT_GE(player()->position(), seconds - secondsPerPixel());
        EXPECT_LE(player()->position(), seconds + double(m_sinceAction.elapsed()) / 1000 + 1.5);
    }

    /// Counts the completions of the dialog's player now.
    void countCompletions()
    {
        m_completes = 0;
        QObject::connect(player(), &VideoPlayer::complete, player(), [this] { ++m_completes; });
    }

    /// The time of the picture that the video output holds, in seconds.
    double pictureTime() const
    {
        const auto *sink = find("videoOutput")->property("videoSink").value<QVideoSink *>();
        return double(sink->videoFrame().startTime()) / 1'000'000;
    }

    /// Whether the picture is the one at the thumb: the first frame from where the thumb lies, which lands on whole
    /// pixels.
    bool showsThePictureAtTheThumb() const
    {
        return std::abs(pictureTime() - player()->position()) <= FRAME_SECONDS + secondsPerPixel();
    }

    static constexpr double FRAME_SECONDS = 1.0 / 24;

    QElapsedTimer m_sinceAction;
    double m_x = 0;
    double m_width = 0;
    double m_duration = 0;
    int m_completes = 0;
};

TEST_F(TimelineJourney, AThumbHeldAtTheEndEndsTheVideoOnlyWhenLetGoThere)
{
    openResourceCentre();
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "paused");
        const qsizetype done = sent("resourcedone/").size();
        tapVideo();
        waitForPosition(1);
        countCompletions();
        if (!playing) {
            tap("videoPlayButton");
            waitUntil([this] { return !player()->isPlaying(); }, "the video pauses");
        }

        // To the end, past it and back, with the video's time running while the finger rests.
        pressOnThumb();
        moveTo(m_duration);
        rest(300ms);
        moveTo(m_duration + 10);
        rest(300ms);
        ASSERT_NE(popup(), nullptr) << "a held thumb at the end ends nothing";
        EXPECT_EQ(text("videoTime"), "1:36 / 1:36") << "the time follows the thumb";
        moveTo(40);
        rest(200ms);
        letGo();
        ASSERT_NE(popup(), nullptr);
        if (playing) {
            playsOnFrom(40);
        } else {
            rest(300ms);
            EXPECT_FALSE(player()->isPlaying()) << "a paused video stays paused where it is let go";
            EXPECT_NEAR(player()->position(), 40, secondsPerPixel());
        }
        EXPECT_EQ(m_completes, 0);
        EXPECT_EQ(sent("resourcedone/").size(), done);

        // Let go at the end, the video completes once, as at its natural end.
        pressOnThumb();
        moveTo(m_duration + 10);
        rest(300ms);
        ASSERT_NE(popup(), nullptr);
        letGo();
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(m_completes, 1);
        waitUntil([&] { return sent("resourcedone/").size() == done + 1; }, "the video counts as done");
        settle();
        EXPECT_EQ(sent("resourcedone/").size(), done + 1);
    }
}

TEST_F(TimelineJourney, APausedVideoShowsThePictureAtTheThumbWhereverTheThumbHasBeen)
{
    openVideo();
    waitForPosition(1);
    pause();

    struct Drag
    {
        const char *way;
        /// Where the finger goes in turn, in seconds on the timeline; it comes up at the last.
        QList<double> stops;
    };
    const double end = player()->duration();
    for (const auto &[way, stops] : std::initializer_list<Drag>{
             {"to the end, past it and back", {end, end + 10, 40}},
             {"later, clear of the end", {30}},
             {"into the last two seconds", {end - 1.5}},
             {"to the end and into its last second", {end, end - 0.5}},
             {"back from there", {50}},
         }) {
        SCOPED_TRACE(way);
        pressOnThumb();
        for (const double stop : stops) {
            moveTo(stop);
            rest(200ms);
        }
        letGo();
        waitUntil([this] { return showsThePictureAtTheThumb(); },
                  QString("the picture shows the thumb's time, %1 s").arg(player()->position()));
        EXPECT_FALSE(player()->isPlaying());
        ASSERT_NE(popup(), nullptr);
    }
}

TEST_F(TimelineJourney, TheWholeDrawnThumbTakesAPressAtEitherEnd)
{
    openVideo();
    waitForPosition(1);
    pause();
    // The thumb is brought to each end in turn: to the start by a press beyond it, and near the end by a release in
    // its last second, since a thumb let go at the end completes the video.
    pressOnThumb();
    moveToX(-Theme::space16());
    letGo();
    ASSERT_EQ(player()->position(), 0);

    const double radius = find("videoThumb")->width() / 2;
    struct Press
    {
        const char *where;
        /// From the thumb's middle, outwards from the track.
        double out;
    };
    for (const bool atTheEnd : {false, true}) {
        for (const auto &[where, out] : std::initializer_list<Press>{
                 {"on the drawn thumb's outer edge", radius - 1},
                 {"halfway out on the drawn thumb", radius / 2},
                 {"beyond the drawn thumb, within reach", Theme::touchTarget() / 2.0 - 1},
             }) {
            SCOPED_TRACE(QString("%1 at the %2").arg(where, atTheEnd ? "end" : "start").toStdString());
            if (atTheEnd) {
                pressOnThumb();
                moveTo(player()->duration() - 0.5);
                letGo();
            }
            const double thumb = xAt(player()->position());
            pressAtX(atTheEnd ? thumb + out : thumb - out);
            moveTo(50);
            rest(200ms);
            EXPECT_NEAR(player()->position(), 50, secondsPerPixel()) << "the thumb follows the finger";
            letGo();
            ASSERT_NE(popup(), nullptr);
            EXPECT_NEAR(player()->position(), 50, secondsPerPixel());
            if (!atTheEnd) {
                pressOnThumb();
                moveToX(-Theme::space16());
                letGo();
            }
        }
    }
}

TEST_F(TimelineJourney, LetGoAtTheEndWhereverTheFingerComesUpTheVideoCompletesOnce)
{
    openResourceCentre();
    struct Release
    {
        const char *where;
        /// Where on the timeline the finger comes up.
        std::function<double()> x;
    };
    const std::initializer_list<Release> releases{
        {"on the track's last pixel", [this] { return lastPixelX(); }},
        {"at the track's end", [this] { return timeline()->width(); }},
        {"beyond the track, within reach", [this] { return timeline()->width() + Theme::space16(); }},
        {"far beyond the track", [this] { return timeline()->width() + 4 * Theme::touchTarget(); }},
    };
    for (const bool playing : {true, false}) {
        for (const auto &[where, x] : releases) {
            SCOPED_TRACE(QString("%1, %2").arg(where, playing ? "playing" : "paused").toStdString());
            const qsizetype done = sent("resourcedone/").size();
            tapVideo();
            waitForPosition(1);
            countCompletions();
            if (!playing)
                pause();
            pressOnThumb();
            moveToX(x());
            rest(200ms);
            ASSERT_NE(popup(), nullptr) << "a held thumb ends nothing";
            letGo();
            EXPECT_EQ(popup(), nullptr) << "the video completes as the finger comes up";
            EXPECT_EQ(m_completes, 1);
            waitUntil([&] { return sent("resourcedone/").size() == done + 1; }, "the video counts as done");
            settle();
            EXPECT_EQ(m_completes, 1);
            EXPECT_EQ(sent("resourcedone/").size(), done + 1);
            if (popup())
                tap("closeButton");
        }
    }
}

TEST_F(TimelineJourney, ADragMovesTheThumbWhereverItStartsAndOnlyATapOnAMarkerJumps)
{
    openVideo();
    waitForPosition(1);

    // A tap on a marker while the video plays pauses it as the cue's quiz shows, as the play button does, and right
    // after the quiz the thumb lies on the marker.
    watchThePlayButtonAtEachCue();
    tap(findAll("cueMarker").first());
    EXPECT_EQ(m_buttonAtTheCue, QStringLiteral("play_arrow")) << "the play button offers play from the tap on";
    EXPECT_FALSE(m_media->isPlaying());
    waitUntil([this] { return isShown("QUIZ_POPUP"); }, "the first cue's quiz shows");
    EXPECT_EQ(property("videoPlayButton", "iconName").toString(), QStringLiteral("play_arrow"));
    answerQuiz();
    playsOnFrom(20);
    pressOnThumb();
    moveTo(50);
    letGo();
    playsOnFrom(50);

    // A drag that starts on a marker away from the thumb moves the thumb too.
    pressAt(60);
    moveTo(75);
    letGo();
    playsOnFrom(75);
    EXPECT_FALSE(isShown("QUIZ_POPUP")) << "the drag passes the cue by";

    // A tap that does not move, on a marker but off its middle, still jumps to its cue.
    m_width = timeline()->width();
    tap(timeline(), QPointF(xAt(60) + Theme::touchTarget() / 2.0 - 4, timeline()->height() / 2));
    waitUntil([this] { return isShown("QUIZ_POPUP"); }, "the second cue's quiz shows");
    EXPECT_NEAR(player()->position(), 60, 0.5) << "the jump goes to the cue, not where the tap landed";
    answerQuiz();
    playsOnFrom(60);
}

TEST_F(TimelineJourney, ACueUnderAHeldThumbWaitsForItsRelease)
{
    openVideo();
    waitForPosition(1);
    countCompletions();

    // Rested on a cue and moved on, the thumb passes it by.
    pressOnThumb();
    moveTo(20);
    rest(400ms);
    EXPECT_FALSE(isShown("QUIZ_POPUP")) << "no cue stops the video under a held thumb";
    moveTo(30);
    letGo();
    playsOnFrom(30);
    EXPECT_FALSE(isShown("QUIZ_POPUP"));

    // Let go on it, the cue stops the video as after a tap there.
    pressOnThumb();
    moveTo(20);
    rest(400ms);
    EXPECT_FALSE(isShown("QUIZ_POPUP"));
    letGo();
    waitUntil([this] { return isShown("QUIZ_POPUP"); }, "the cue's quiz shows once the thumb is let go");
    EXPECT_FALSE(player()->isPlaying());
    answerQuiz();
    playsOnFrom(20);
    EXPECT_EQ(m_completes, 0);
}

} // namespace
