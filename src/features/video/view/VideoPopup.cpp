#include "features/video/view/VideoPopup.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "base/platform/Timer.h"
#include "features/resources/controller/WendrelController.h"
#include "features/video/player/QtMediaPlayer.h"
#include "session/model/MainModel.h"
#include "ui/theme/Theme.h"

namespace {

/// The picture lies this far below the top of the dialog, under its close button.
constexpr int PLAYER_TOP = 56;
/// A video that takes longer to start shows its dialog at the default size, with a spinner and the close button.
constexpr std::chrono::milliseconds PATIENCE{1000};

VideoPlayer::Backend &backend()
{
    static VideoPlayer::Backend backend;
    return backend;
}

std::unique_ptr<IMediaPlayer> makeBackend()
{
    if (backend())
        return backend()();
    return std::make_unique<QtMediaPlayer>();
}

/// The most that the dialog leaves to the player: the content area right of the navigation panel.
QSizeF playerRoom()
{
    const double margin = 2 * Theme::pageMargin();
    return {AppConsts::TRAINING_EXPANDED_DETAILS_PANEL_WIDTH() - margin,
            StyleConst::APP_HEIGHT() - PLAYER_TOP - Theme::dialogPadding() - margin};
}

} // namespace

/// What outlives the dialog: a quiz that shows when the dialog closes reports the video done when it closes itself.
struct VideoPopup::Report
{
    int resourceId = 0;
    bool quizIsShown = false;
    bool done = false;
};

VideoPopup::VideoPopup()
    : m_player(QSizeF(VIDEO_WIDTH, VIDEO_HEIGHT), playerRoom(), makeBackend)
    , m_report(std::make_shared<Report>())
{
    setMarginLeft(AppConsts::NAVIGATION_PANEL_WIDTH);
    connect(&m_player, &VideoPlayer::cuePoint, this, &VideoPopup::onCuePoint);
    connect(&m_player, &VideoPlayer::videoProgress, this, &VideoPopup::onProgress);
    connect(&m_player, &VideoPlayer::complete, this, &VideoPopup::onComplete);
    connect(&m_player, &VideoPlayer::stageVideoResize, this, [this] {
        updatePopUpPosition();
        show();
    });
    connect(&m_player, &VideoPlayer::failedChanged, this, [this] {
        if (m_player.hasFailed())
            show();
        emit shownChanged();
    });
    connect(&m_player, &VideoPlayer::fullScreenChanged, this, &VideoPopup::onFullScreen);
}

VideoPopup::~VideoPopup() = default;

int VideoPopup::playerTop()
{
    return PLAYER_TOP;
}

void VideoPopup::useBackend(VideoPlayer::Backend makeBackend)
{
    backend() = std::move(makeBackend);
}

void VideoPopup::setExtData(const Data &video)
{
    m_video = video;
    m_report->resourceId = video ? video->resourceId : 0;
    m_invalidateData = true;
}

QString VideoPopup::problem() const
{
    if (!m_video || m_video->videoUrl.isEmpty() || m_player.hasFailed())
        return MainModel::instance()->getLocalizedString("VideoCannotPlay");
    return {};
}

void VideoPopup::onOpen()
{
    commitData();
    Timer::singleShot(PATIENCE, this, [this] { show(); });
}

void VideoPopup::commitData()
{
    if (!std::exchange(m_invalidateData, false))
        return;
    if (m_video && !m_video->videoUrl.isEmpty()) {
        m_player.setData(m_video);
    } else {
        // Nothing to play: the dialog shows at its default size, and its close button works.
        m_player.stop();
        show();
    }
}

void VideoPopup::show()
{
    if (!std::exchange(m_shown, true))
        emit shownChanged();
}

void VideoPopup::onProgress(int second)
{
    if (second != 0 && second % PROGRESS_INTERVAL == 0)
        WendrelController::instance()->videoProgress(m_report->resourceId, second);
}

void VideoPopup::onCuePoint(const CuePointVO &cuePoint)
{
    m_report->quizIsShown = true;
    const QPointer<VideoPopup> self(this);
    const std::shared_ptr<Report> report = m_report;
    const auto quizGone = [self, report] {
        report->quizIsShown = false;
        if (self && self->isOpen())
            return false;
        reportDone(*report);
        return true;
    };
    // The controller lives for the run, so the quiz still reports the video done once this dialog has gone.
    WendrelController::instance()->setSelectedQuiz(
        report->resourceId, cuePoint, WendrelController::instance(),
        [self, quizGone] {
            if (!quizGone())
                self->m_player.play();
        },
        quizGone, quizRoom());
}

/// A cue's quiz stands over the paused picture, clear of the control bar, whose ends would stick out beside it.
QRectF VideoPopup::quizRoom() const
{
    const QRectF dialog = bounds();
    if (dialog.isEmpty() || m_player.isFullScreen() || m_player.videoRect().isEmpty())
        return {};
    return {dialog.topLeft(), QSizeF(dialog.width(), playerTop() + m_player.videoRect().bottom())};
}

void VideoPopup::onComplete()
{
    m_player.dispose();
    close();
}

void VideoPopup::onClose()
{
    m_player.dispose();
    if (!m_report->quizIsShown)
        reportDone(*m_report);
}

void VideoPopup::onFullScreen()
{
    if (m_player.isFullScreen())
        move(QPointF(0, 0));
    else
        setAlignment(Qt::AlignCenter);
}

void VideoPopup::reportDone(Report &report)
{
    if (!std::exchange(report.done, true))
        WendrelController::instance()->resourceDone(report.resourceId);
}
