#pragma once

#include "features/video/player/QtMediaPlayer.h"
#include "features/video/view/VideoPopup.h"
#include "support/AppFixture.h"
#include "ui/popup/PopupFactory.h"

#include <QPointer>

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
        VideoPopup::useBackend([this] {
            auto media = std::make_unique<QtMediaPlayer>();
            m_media = media.get();
            return media;
        });
    }
    ~VideoJourney() override { VideoPopup::useBackend({}); }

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

    /// From now on keeps what the play button offers at the moment a cue stops the video, before anything else has
    /// had its turn: the quiz shows over that button.
    void watchThePlayButtonAtEachCue()
    {
        QObject::connect(player(), &VideoPlayer::cuePoint, popup(),
                         [this] { m_buttonAtTheCue = property("videoPlayButton", "iconName").toString(); });
    }

    QList<Value> sent(const QString &path) const
    {
        QList<Value> bodies;
        for (const StandIn::Call &call : standIn.calls("/wendrel/" + path))
            bodies.append(call.args);
        return bodies;
    }

    /// The real back end of the newest video, until the player lets go of it.
    QPointer<IMediaPlayer> m_media;
    QString m_buttonAtTheCue;
};
