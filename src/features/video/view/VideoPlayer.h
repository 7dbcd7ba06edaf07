#pragma once

#include "features/resources/vo/BaseResourceVO.h"
#include "features/video/player/IMediaPlayer.h"
#include "features/video/player/PlatformRules.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQmlIntegration>

#include <functional>
#include <memory>

/// Plays one video resource with its cue points: it pauses at each cue point and announces it, announces every whole
/// second it reaches, re-arms the cue points after a seek, and has its own control bar (play, timeline with cue
/// markers, mute, fullscreen). `VideoPlayerSkin` draws it.
class VideoPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// The player's size: the picture with the control bar under it, or the whole screen in fullscreen.
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    /// Where the picture lies within the player; empty until the video has a size.
    Q_PROPERTY(QRectF videoRect READ videoRect NOTIFY sizeChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    /// "0:42 / 1:36"
    Q_PROPERTY(QString timeText READ timeText NOTIFY positionChanged)
    /// The cue times in seconds, once they have been handed to the timeline.
    Q_PROPERTY(QList<int> cueMarkers READ cueMarkers NOTIFY cueMarkersChanged)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY failedChanged)
    Q_PROPERTY(int controlBarHeight READ controlBarHeight CONSTANT)

public:
    using Backend = std::function<std::unique_ptr<IMediaPlayer>()>;

    /// The normal size is the least size of the picture, and `room` the most that the player may take outside
    /// fullscreen.
    VideoPlayer(QSizeF normalSize, QSizeF room, Backend backend, QObject *parent = nullptr);
    ~VideoPlayer() override;

    const std::shared_ptr<VideoResourceVO> &data() const { return m_data; }
    /// Starts the video: a new back end plays it from the start.
    void setData(std::shared_ptr<VideoResourceVO> video);

    /// Resumes; nothing before the first start.
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void togglePlay();
    /// Stops the video, which then plays no more until it is started again.
    void stop();
    /// Stops, and lets go of the back end: nothing is announced afterwards.
    void dispose();

    /// A seek from the timeline.
    Q_INVOKABLE void seekTo(double seconds);
    /// The timeline's thumb is held at this share of its length. A held thumb is not playing: the video waits at the
    /// thumb, and neither stops at a cue nor ends until the thumb is let go.
    void holdAt(double fraction);
    /// The held thumb is let go. At the end of the timeline the video completes as at its natural end; elsewhere it
    /// goes on from there as it went before the thumb was taken, and a cue there stops it as after any seek.
    void letGo();
    /// A tap on the timeline's marker of a cue time: jumps there and stops as at the cue.
    Q_INVOKABLE void tapCueMarker(int cueTime);
    Q_INVOKABLE void setMuted(bool muted);
    Q_INVOKABLE void setFullScreen(bool fullScreen);
    /// The skin hands over where its pictures go: its video output's `QVideoSink`, which only the back end knows.
    Q_INVOKABLE void setVideoSink(QObject *sink);

    QSizeF size() const { return m_size; }
    QRectF videoRect() const { return m_videoRect; }
    bool isPlaying() const { return m_playing; }
    double position() const { return m_position; }
    double duration() const { return m_media ? m_media->duration() : 0; }
    QString timeText() const;
    QList<int> cueMarkers() const { return m_cueMarkers; }
    bool isMuted() const { return m_muted; }
    bool isFullScreen() const { return m_fullScreen; }
    bool hasFailed() const { return m_failed; }
    static int controlBarHeight();

signals:
    /// The video has stopped at this cue point, which is marked checked.
    void cuePoint(const CuePointVO &cuePoint);
    /// A whole second, once per pass and again after every seek.
    void videoProgress(int second);
    /// The video has played to its end and stopped.
    void complete();
    /// The player has taken a new size from its video, outside fullscreen.
    void stageVideoResize();

    void sizeChanged();
    void playingChanged();
    void positionChanged();
    void durationChanged();
    void cueMarkersChanged();
    void mutedChanged();
    void fullScreenChanged();
    void failedChanged();

private:
    void start();
    void onReady();
    void onStarted();
    void onTimeReport(double seconds);
    void onSeeked();
    void onEnded();
    void onFailed();
    void cueStop(int index, bool jump);
    void setPlaying(bool playing);
    void place();

    QSizeF m_normalSize;
    QSizeF m_room;
    Backend m_backend;
    /// Let go of with `deleteLater`, since that may happen inside one of its own announcements.
    std::unique_ptr<IMediaPlayer, void (*)(IMediaPlayer *)> m_media{nullptr, [](IMediaPlayer *media) {
                                                                        media->disconnect();
                                                                        media->deleteLater();
                                                                    }};
    QPointer<QObject> m_sink;
    std::shared_ptr<VideoResourceVO> m_data;

    bool m_canUncheck = true;
    bool m_markersAdded = false;
    bool m_waitForPause = false;
    bool m_inTimeReport = false;
    bool m_held = false;
    /// The video played when its thumb was taken, and plays on when it is let go.
    bool m_playAfterHold = false;
    /// The media reached its end while the thumb was held.
    bool m_endedWhileHeld = false;
    bool m_fullScreen = false;
    /// The whole second last announced since the video started or was sought; -1 for none.
    int m_progressPosition = -1;
    IosVolumeRule m_iosVolume;

    QSizeF m_size;
    QRectF m_videoRect;
    bool m_playing = false;
    double m_position = 0;
    /// Where the back end was last sent.
    double m_soughtTo = -1;
    QList<int> m_cueMarkers;
    bool m_muted = false;
    bool m_failed = false;
};
