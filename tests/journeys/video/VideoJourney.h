#pragma once

#include "TimedMedia.h"
#include "features/video/player/MediaStream.h"
#include "features/video/view/VideoPopup.h"
#include "support/AppFixture.h"
#include "ui/popup/PopupFactory.h"

/// The longest that a call of the interface thread may spend in the player, far from what it takes on the busiest
/// machine and from what a wait would take. A call that hands its work to the player's thread takes microseconds; one
/// that waited there, as a seek that reloads the media would, a tenth of a second and more.
inline constexpr qint64 HAND_OVER_LIMIT_MS = 100;
/// Handing over the picture's sink and letting go of the player wait for the player's thread, which then waits for
/// nothing: a read that waits for bytes has been interrupted. One that waited for bytes would take a read's time-out.
inline constexpr qint64 JOIN_LIMIT_MS = MediaStream::READ_TIMEOUT_MS / 4;

/// The resource centre's first video, played by the real media back end from the stand-in's media server.
class VideoJourney : public AppFixture
{
protected:
    VideoJourney()
    {
        // A machine without a sound server says so once, as the player looks for a place to play the sound.
        allowWarning("PulseAudioService: pa_context_connect() failed");
        // On a virtual display the test's stepped frames fall behind the video's own clock.
        allowWarning("A lot of buffers are being dropped");
        VideoPopup::useBackend([tally = m_mediaCalls] { return std::make_unique<TimedMedia>(tally); });
    }
    ~VideoJourney() override { VideoPopup::useBackend({}); }

    /// That no call of the interface thread has waited on the media, since the fixture began.
    void expectNoWaitOnThePlayer() const
    {
        EXPECT_LT(m_mediaCalls->handOver.ms, HAND_OVER_LIMIT_MS)
            << "the interface thread waited in the player's " << m_mediaCalls->handOver.call;
        EXPECT_LT(m_mediaCalls->join.ms, JOIN_LIMIT_MS)
            << "the interface thread waited for bytes in the player's " << m_mediaCalls->join.call;
    }

    /// Opens the first video of the guided track.
    void openVideo()
    {
        openResourceCentre();
        tapVideo();
    }

    void openResourceCentre()
    {
        signIn("student");
        tap("wendrelTile");
    }

    void tapVideo()
    {
        tap("resource101");
        waitUntil([] { return popup() && popup()->isShown(); }, "the video dialog shows");
    }

    static VideoPopup *popup()
    {
        for (BasePopup *open : PopupFactory::instance()->popups()->entries<BasePopup>()) {
            if (auto *video = qobject_cast<VideoPopup *>(open))
                return video;
        }
        return nullptr;
    }

    VideoPlayer *player() const { return popup()->videoPlayer(); }

    void waitForPosition(double seconds)
    {
        waitUntil([&] { return player()->position() >= seconds; }, QString("the video plays past %1 s").arg(seconds));
    }

    /// Taps the timeline where the video reaches `seconds`.
    void seekTo(double seconds)
    {
        QQuickItem *timeline = find("videoTimeline");
        tap(timeline, QPointF(timeline->width() * seconds / player()->duration(), timeline->height() / 2));
    }

    /// What one pixel of the screen is worth on the timeline, in seconds: a tap lands on whole pixels.
    double secondsPerPixel() const
    {
        QQuickItem *timeline = find("videoTimeline");
        return player()->duration() / timeline->mapRectToScene(timeline->boundingRect()).width();
    }

    QList<Value> sent(const QString &path) const
    {
        QList<Value> bodies;
        for (const StandIn::Call &call : standIn.calls("/wendrel/" + path))
            bodies.append(call.args);
        return bodies;
    }

    std::shared_ptr<TimedMedia::Tally> m_mediaCalls = std::make_shared<TimedMedia::Tally>();
};
