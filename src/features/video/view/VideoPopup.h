#pragma once

#include "features/video/view/VideoPlayer.h"
#include "ui/popup/BasePopup.h"

#include <memory>

/// Plays one video resource of the resource centre. It reports the position every 30 seconds, turns each cue point
/// into a quiz and resumes after it, and reports the resource done once: when the video ends or the dialog closes,
/// or, while a cue point's quiz shows, when that quiz closes.
class VideoPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(VideoPlayer *videoPlayer READ videoPlayer CONSTANT)
    /// The dialog shows once the video has given the player its size, or when there is nothing to play.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    /// Why nothing plays; empty while all is well.
    Q_PROPERTY(QString problem READ problem NOTIFY shownChanged)
    Q_PROPERTY(QSizeF defaultSize READ defaultSize CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int playerTop READ playerTop CONSTANT)

public:
    using Data = std::shared_ptr<VideoResourceVO>;

    /// The player's normal size, so that the video's own size governs the picture.
    static constexpr int VIDEO_WIDTH = 0;
    static constexpr int VIDEO_HEIGHT = 0;
    /// How often the position is reported, in seconds.
    static constexpr int PROGRESS_INTERVAL = 30;

    VideoPopup();
    ~VideoPopup() override;

    void setExtData(const Data &video);

    /// Where the dialogs that follow find their video; tests hand in a fake and restore the default afterwards.
    static void useBackend(VideoPlayer::Backend backend);

    VideoPlayer *videoPlayer() { return &m_player; }
    bool isShown() const { return m_shown; }
    QString problem() const;
    /// The size of the picture's place while there is no picture.
    static QSizeF defaultSize() { return {640, 360}; }
    QString title() const { return m_video ? m_video->iconHeader : QString(); }
    static int playerTop();

signals:
    void shownChanged();

protected:
    void onOpen() override;
    void onClose() override;

private:
    struct Report;

    void commitData();
    void show();
    void onProgress(int second);
    void onCuePoint(const CuePointVO &cuePoint);
    void onComplete();
    void onFullScreen();
    QRectF quizRoom() const;
    static void reportDone(Report &report);

    VideoPlayer m_player;
    Data m_video;
    std::shared_ptr<Report> m_report;
    bool m_invalidateData = false;
    bool m_shown = false;
};
