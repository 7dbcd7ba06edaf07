#include "features/video/view/VideoPlayer.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/platform/AudioUtils.h"
#include "base/util/MeasureUtil.h"
#include "features/video/view/StageInterceptor.h"
#include "ui/navigation/UIController.h"

#include <QScopedValueRollback>
#include <QUrl>

#include <cmath>

namespace {

/// Frames after the start of playing at which the app's spinner goes, whatever showed it.
constexpr int SPINNER_FRAMES = 10;
/// How far before its end a held thumb shows the video: the media back end is never sent to its very end while the
/// thumb may still go back, since media that reaches its end stops reading.
constexpr double HELD_END_GAP = 1;

QString clockTime(double seconds)
{
    const int whole = std::max(0, int(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

VideoPlayer::VideoPlayer(QSizeF normalSize, QSizeF room, Backend backend, QObject *parent)
    : QObject(parent)
    , m_normalSize(normalSize)
    , m_room(room)
    , m_backend(std::move(backend))
    , m_size(normalSize)
{
}

VideoPlayer::~VideoPlayer() = default;

int VideoPlayer::controlBarHeight()
{
    return StageInterceptor::CONTROL_PANEL_HEIGHT;
}

QString VideoPlayer::timeText() const
{
    return clockTime(m_position) + QStringLiteral(" / ") + clockTime(duration());
}

void VideoPlayer::setData(std::shared_ptr<VideoResourceVO> video)
{
    m_data = std::move(video);
    start();
}

void VideoPlayer::start()
{
    stop();
    m_media.reset();
    if (!m_data)
        return;
    m_failed = false;
    m_position = 0;
    m_progressPosition = -1;
    m_canUncheck = true;
    m_waitForPause = false;
    m_markersAdded = false;
    m_held = false;
    m_endedWhileHeld = false;
    emit failedChanged();
    emit positionChanged();

    m_media.reset(m_backend().release());
    IMediaPlayer *media = m_media.get();
    connect(media, &IMediaPlayer::ready, this, &VideoPlayer::onReady);
    connect(media, &IMediaPlayer::started, this, &VideoPlayer::onStarted);
    // The pause that a held thumb makes is not shown: the video goes on as before once the thumb is let go.
    connect(media, &IMediaPlayer::paused, this, [this] {
        if (!m_held)
            setPlaying(false);
    });
    connect(media, &IMediaPlayer::timeReport, this, &VideoPlayer::onTimeReport);
    connect(media, &IMediaPlayer::seeked, this, &VideoPlayer::onSeeked);
    connect(media, &IMediaPlayer::ended, this, &VideoPlayer::onEnded);
    connect(media, &IMediaPlayer::failed, this, &VideoPlayer::onFailed);
    connect(media, &IMediaPlayer::durationChanged, this, &VideoPlayer::durationChanged);
    connect(media, &IMediaPlayer::videoSizeChanged, this, &VideoPlayer::place);
    media->setVideoSink(m_sink);
    media->setMuted(m_muted);
    media->load(QUrl(PlatformRules::streamAddress(m_data->videoUrl)));
}

void VideoPlayer::play()
{
    // A resume that comes before the time report that was to pause after a marker jump, as when the cue's quiz is
    // answered while the jump is still on its way, wins over that pause.
    m_waitForPause = false;
    if (m_media)
        m_media->play();
}

void VideoPlayer::pause()
{
    if (m_media)
        m_media->pause();
}

void VideoPlayer::togglePlay()
{
    if (m_playing)
        pause();
    else
        play();
}

void VideoPlayer::stop()
{
    if (m_media)
        m_media->stop();
    setPlaying(false);
    setFullScreen(false);
}

void VideoPlayer::dispose()
{
    stop();
    m_media.reset();
}

void VideoPlayer::seekTo(double seconds)
{
    if (!m_media)
        return;
    // A paused video reports no time, so the timeline follows the seek itself.
    m_position = std::clamp(seconds, 0.0, std::max(0.0, duration()));
    emit positionChanged();
    m_progressPosition = -1;
    m_soughtTo = m_held ? std::min(m_position, std::max(0.0, duration() - HELD_END_GAP)) : m_position;
    m_media->seek(m_soughtTo);
}

void VideoPlayer::holdAt(double fraction)
{
    if (!m_media || duration() <= 0)
        return;
    if (!std::exchange(m_held, true)) {
        m_playAfterHold = m_playing;
        m_endedWhileHeld = false;
        // Also when a play is on its way, so that nothing plays under the thumb.
        m_media->pause();
    }
    seekTo(fraction * duration());
}

void VideoPlayer::letGo()
{
    if (!std::exchange(m_held, false) || !m_media)
        return;
    if (m_endedWhileHeld || m_position >= duration()) {
        onEnded();
        return;
    }
    if (m_soughtTo != m_position)
        seekTo(m_position);
    if (m_playAfterHold)
        play();
    else
        setPlaying(false);
}

void VideoPlayer::tapCueMarker(int cueTime)
{
    if (!m_data || !m_media || cueTime == 0)
        return;
    const auto &cues = m_data->cuePoints;
    const auto cue =
        std::find_if(cues.cbegin(), cues.cend(), [cueTime](const CuePointVO &c) { return c.begin == cueTime; });
    if (cue == cues.cend())
        return;
    m_canUncheck = false;
    cueStop(int(cue - cues.cbegin()), true);
}

void VideoPlayer::setMuted(bool muted)
{
    if (std::exchange(m_muted, muted) == muted)
        return;
    if (m_media)
        m_media->setMuted(muted);
    if (AppConsts::IS_IOS())
        m_iosVolume.apply(muted, *AudioUtils::instance());
    emit mutedChanged();
}

void VideoPlayer::setFullScreen(bool fullScreen)
{
    if (std::exchange(m_fullScreen, fullScreen) == fullScreen)
        return;
    emit fullScreenChanged();
    place();
}

void VideoPlayer::setVideoSink(QObject *sink)
{
    m_sink = sink;
    if (m_media)
        m_media->setVideoSink(sink);
}

void VideoPlayer::onReady()
{
    m_markersAdded = false;
    emit durationChanged();
    emit positionChanged();
}

void VideoPlayer::onStarted()
{
    setPlaying(true);
    MeasureUtil::callAfterNFrames(SPINNER_FRAMES, this, [] { UIController::instance()->hideApplicationSpinner(); });
}

void VideoPlayer::onTimeReport(double seconds)
{
    // The back end may report the time again from inside the pause of a cue stop; that report is this one. While the
    // thumb is held the timeline shows the thumb, and a report from before the hold's pause is of a place left behind.
    if (!m_data || m_inTimeReport || m_held)
        return;
    const QScopedValueRollback guard(m_inTimeReport, true);
    m_position = seconds;
    emit positionChanged();
    if (std::exchange(m_waitForPause, false)) {
        m_media->pause();
        return;
    }
    if (!std::exchange(m_markersAdded, true)) {
        m_cueMarkers.clear();
        for (const CuePointVO &cue : std::as_const(m_data->cuePoints))
            m_cueMarkers.append(cue.begin);
        emit cueMarkersChanged();
    }

    // Halves go up: a cue at 12 s stops the video from 11.5 s on. Reports that come late, as on a busy device, skip
    // no second: every cue point and every whole second since the report before counts, unless a seek came between.
    const int second = int(std::floor(seconds + 0.5));
    const int last = m_progressPosition;
    const int from = last >= 0 && last < second ? last + 1 : second;
    for (int i = 0; i < m_data->cuePoints.size(); ++i) {
        const CuePointVO &cue = m_data->cuePoints.at(i);
        if (cue.begin >= from && cue.begin <= second && !cue.checked)
            cueStop(i, false);
        if (!m_media)
            return;
    }
    for (int passed = from; passed <= second && second != last; ++passed) {
        m_progressPosition = passed;
        emit videoProgress(passed);
        if (!m_media)
            return;
    }
}

void VideoPlayer::onSeeked()
{
    if (m_data && m_canUncheck) {
        for (CuePointVO &cue : m_data->cuePoints)
            cue.checked = false;
    }
    m_canUncheck = true;
    m_progressPosition = -1;
}

void VideoPlayer::onEnded()
{
    if (m_held) {
        m_endedWhileHeld = true;
        return;
    }
    stop();
    emit complete();
}

void VideoPlayer::onFailed()
{
    setPlaying(false);
    m_failed = true;
    emit failedChanged();
}

void VideoPlayer::cueStop(int index, bool jump)
{
    setFullScreen(false);
    CuePointVO &cue = m_data->cuePoints[index];
    cue.checked = true;
    if (jump) {
        // The jump's first time report pauses once more, in case the back end carries the seek out playing. A paused
        // video has no time report to wait for.
        m_waitForPause = m_playing;
        m_progressPosition = -1;
        // The timeline goes to the cue at once, as for any seek, and not at the jump's first time report.
        m_position = cue.begin;
        emit positionChanged();
        m_soughtTo = cue.begin;
        m_media->seek(cue.begin);
    }
    // The video is paused from the moment its cue's quiz is asked for, as a pause from the play button is, and not
    // only once the jump has landed.
    m_media->pause();
    emit cuePoint(cue);
}

void VideoPlayer::setPlaying(bool playing)
{
    if (std::exchange(m_playing, playing) != playing)
        emit playingChanged();
}

/// Outside fullscreen the player is as large as its picture and the control bar; in fullscreen it fills the screen.
void VideoPlayer::place()
{
    const QSize video = m_media ? m_media->videoSize() : QSize();
    const int bar = StageInterceptor::CONTROL_PANEL_HEIGHT;
    QSizeF size;
    QRectF picture;
    if (m_fullScreen) {
        size = QSizeF(StyleConst::APP_WIDTH(), StyleConst::APP_HEIGHT());
        picture = StageInterceptor::fullScreenVideoRect(video, size);
    } else {
        const QSizeF fitted = StageInterceptor::normalVideoSize(video, m_normalSize, m_room - QSizeF(0, bar));
        picture = QRectF(QPointF(0, 0), fitted);
        size = fitted.isEmpty() ? m_normalSize : fitted + QSizeF(0, bar);
    }
    if (size == m_size && picture == m_videoRect)
        return;
    m_size = size;
    m_videoRect = picture;
    emit sizeChanged();
    if (!m_fullScreen && !picture.isEmpty())
        emit stageVideoResize();
}
