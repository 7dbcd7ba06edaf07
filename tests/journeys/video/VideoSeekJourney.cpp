#include "VideoJourney.h"

#include "ui/theme/Theme.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <iostream>

using namespace std::chrono_literals;

namespace {

/// How long to wait for a video to play on after an action before it counts as frozen, in real time: a frozen video
/// never does, while one that plays on takes about a second on the slow line, and a few under the sanitizers or on a
/// busy machine.
constexpr auto PLAYS_ON_WITHIN = 10s;
/// Targets stay clear of the end, so that no action plays the video out.
constexpr double LAST_TARGET = 86;
/// The media server's pace in the slow run: far behind a seek, well ahead of the video's own rate.
constexpr int SLOW_BYTES_PER_SECOND = 60'000;

/// The run's settings: `PAVLET_VIDEO_SEED` and `PAVLET_VIDEO_ACTIONS`.
quint32 setting(const char *name, quint32 byDefault)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : byDefault;
}

/// What a run of actions saw.
struct Tally
{
    int actions = 0;
    int freezes = 0;   ///< The video did not play on within the limit.
    int falseEnds = 0; ///< It ended, or its dialog closed, before the user closed it.
    int misplaced = 0; ///< It played on from elsewhere than where it was sent.
    qint64 longestSeekMs = 0;
    qint64 longestFrameGapMs = 0;
    qint64 longestPlayOnMs = 0;
};

std::ostream &operator<<(std::ostream &out, const Tally &tally)
{
    return out << tally.actions << " actions: " << tally.freezes << " freezes, " << tally.falseEnds << " false ends, "
               << tally.misplaced << " misplaced, longest seek " << tally.longestSeekMs << " ms, longest frame gap "
               << tally.longestFrameGapMs << " ms, longest wait to play on " << tally.longestPlayOnMs << " ms";
}

/// What a user does with the timeline, in a seeded order: taps on it, drags of 3 to 10 moves, and taps on the cue
/// markers with their quiz answered. After each action the video must play on from where it was sent.
class VideoSeekJourney : public VideoJourney
{
protected:
    Tally run(quint32 seed, quint32 actions)
    {
        QRandomGenerator random(seed);
        openVideo();
        follow();
        waitForPosition(0.5);

        QElapsedTimer sinceFrame;
        sinceFrame.start();
        const QObject measure;
        QObject::connect(window(), &QQuickWindow::frameSwapped, &measure, [&] {
            if (m_measuring)
                m_tally.longestFrameGapMs = std::max(m_tally.longestFrameGapMs, sinceFrame.elapsed());
            sinceFrame.restart();
            // A window that shows nothing new draws no frame: this one draws on, so that a gap is the interface
            // waiting.
            if (m_measuring)
                window()->update();
        });
        for (quint32 i = 0; i < actions; ++i) {
            sinceFrame.restart();
            m_measuring = true;
            const int kind = random.bounded(10);
            const double target = kind < 3 ? tapTimeline(random) : kind < 8 ? dragTimeline(random) : tapMarker(random);
            playsOnFrom(target);
            m_measuring = false;
            ++m_tally.actions;
        }
        EXPECT_EQ(m_completes, 0);
        EXPECT_EQ(sent("resourcedone/").size(), m_reopened) << "only a closed video counts as done";
        tap("closeButton");
        EXPECT_EQ(popup(), nullptr);
        settle();
        EXPECT_EQ(m_completes, 0) << "a video closed while it plays does not complete";
        EXPECT_EQ(sent("resourcedone/").size(), m_reopened + 1);
        std::cout << "Seed " << seed << ", " << m_tally << '\n';
        return m_tally;
    }

    static void expectSound(const Tally &tally)
    {
        EXPECT_EQ(tally.freezes, 0);
        EXPECT_EQ(tally.falseEnds, 0);
        EXPECT_EQ(tally.misplaced, 0);
    }

private:
    /// Counts the completions of the dialog's player, whichever it is now.
    void follow()
    {
        QObject::connect(player(), &VideoPlayer::complete, player(), [this] { ++m_completes; });
    }

    QQuickItem *timeline() const { return find("videoTimeline"); }

    /// A place on the timeline before the last target and off the cue markers, which take taps of their own.
    double freePlace(QRandomGenerator &random) const
    {
        const double width = timeline()->width();
        const double last = width * LAST_TARGET / player()->duration();
        for (;;) {
            const double x = random.bounded(last);
            if (!onMarker(x))
                return x;
        }
    }

    bool onMarker(double x) const
    {
        for (QQuickItem *marker : findAll("cueMarker")) {
            const double middle = marker->mapToItem(timeline(), QPointF(marker->width() / 2, 0)).x();
            if (std::abs(x - middle) < Theme::touchTarget() / 2.0 + 2)
                return true;
        }
        return false;
    }

    double secondsAt(double x) const { return x / timeline()->width() * player()->duration(); }
    QPointF at(double x) const { return {x, timeline()->height() / 2}; }

    double tapTimeline(QRandomGenerator &random)
    {
        // Taken first: a video that ends falsely takes its timeline with it.
        const double x = freePlace(random);
        const double target = secondsAt(x);
        timed([&] { QuickTest::tap(timeline(), at(x)); });
        return target;
    }

    double dragTimeline(QRandomGenerator &random)
    {
        const double width = timeline()->width();
        const double duration = player()->duration();
        const double last = width * LAST_TARGET / duration;
        double x = freePlace(random);
        timed([&] { pressOn(timeline(), at(x)); });
        const int moves = random.bounded(3, 11);
        for (int i = 0; i < moves; ++i) {
            const double to = std::clamp(x + random.bounded(width / 3) - width / 6, 0.0, last);
            if (!popup())
                break;
            timed([&] { moveBy(QPointF(to - x, 0), 1); });
            x = to;
        }
        const double target = x / width * duration;
        timed([&] { release(); });
        return target;
    }

    double tapMarker(QRandomGenerator &random)
    {
        const QList<QQuickItem *> markers = findAll("cueMarker");
        QQuickItem *marker = markers.at(random.bounded(int(markers.size())));
        const double cue = marker->property("modelData").toDouble();
        tap(marker);
        return cue;
    }

    /// Takes the wall time of one input event, which a seek must not hold up.
    void timed(const std::function<void()> &input)
    {
        QElapsedTimer clock;
        clock.start();
        input();
        m_tally.longestSeekMs = std::max(m_tally.longestSeekMs, clock.elapsed());
    }

    /// Answers the quiz of a cue point.
    void answerQuiz()
    {
        tapNth("checkbox", 0);
        tap("navigationButton");
        waitUntil([this] { return !isShown("QUIZ_POPUP"); }, "the quiz closes");
    }

    /// Waits until the video plays on and sees that it does so from the target; a quiz on the way is answered.
    void playsOnFrom(double target)
    {
        QElapsedTimer since;
        since.start();
        QDeadlineTimer limit(PLAYS_ON_WITHIN);
        double from = popup() ? player()->position() : 0;
        for (;;) {
            if (!popup() || m_completes > 0) {
                ++m_tally.falseEnds;
                reopen();
                return;
            }
            if (isShown("QUIZ_POPUP")) {
                answerQuiz();
                from = popup() ? player()->position() : 0;
                limit = QDeadlineTimer(PLAYS_ON_WITHIN);
                continue;
            }
            if (player()->isPlaying() && player()->position() > from + 0.2)
                break;
            if (limit.hasExpired()) {
                ++m_tally.freezes;
                std::cout << "Sent to " << target << " s, stays at " << player()->position() << " s"
                          << (player()->isPlaying() ? ", playing" : ", paused")
                          << (player()->hasFailed() ? ", failed" : "") << '\n';
                reopen();
                return;
            }
            frames(1);
        }
        m_tally.longestPlayOnMs = std::max(m_tally.longestPlayOnMs, since.elapsed());
        const double at = player()->position();
        if (at < target - 1 || at > target + double(since.elapsed()) / 1000 + 1.5) {
            ++m_tally.misplaced;
            std::cout << "Sent to " << target << " s, played on from " << at << " s" << '\n';
        }
    }

    /// After a freeze or a false end: closes what is left and starts the video again.
    void reopen()
    {
        m_measuring = false;
        if (popup())
            tap("closeButton");
        settle();
        tapVideo();
        ++m_reopened;
        m_completes = 0;
        follow();
        waitForPosition(0.5);
    }

    Tally m_tally;
    int m_completes = 0;
    int m_reopened = 0;
    bool m_measuring = false;
};

// Other seeds and lengths: PAVLET_VIDEO_SEED and PAVLET_VIDEO_ACTIONS.
TEST_F(VideoSeekJourney, PlaysOnFromWhereverTheTimelineSendsIt)
{
    expectSound(run(setting("PAVLET_VIDEO_SEED", 1), setting("PAVLET_VIDEO_ACTIONS", 50)));
}

TEST_F(VideoSeekJourney, PlaysOnFromBytesNotFetchedYet)
{
    launch();
    standIn.script("/resources/videos/focus.mp4", {.bytesPerSecond = SLOW_BYTES_PER_SECOND, .server = "media"});
    expectSound(run(setting("PAVLET_VIDEO_SEED", 2), setting("PAVLET_VIDEO_ACTIONS", 50)));
}

} // namespace
