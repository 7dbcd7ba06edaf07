#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

class VideoPlayer;

/// The timeline's touch: a press on the thumb or the track holds the thumb there, and it follows the finger until it is
/// let go; a press on a cue marker waits, and jumps to the marker's cue if it comes up without moving, or holds the
/// thumb like any other press once it moves past the platform's drag distance. `VideoControlBar` draws the timeline
/// inside it.
class VideoTimeline : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer *player MEMBER m_player NOTIFY playerChanged)

public:
    explicit VideoTimeline(QQuickItem *parent = nullptr);

    /// The cue whose marker takes a press at `x`, if any: markers reach half a touch target each way, the one nearest
    /// wins, and none lies under the thumb, which takes the press itself.
    static std::optional<int> cueUnder(double x, double thumbX, const QList<double> &markerXs, const QList<int> &cues);

signals:
    void playerChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    double xOf(double seconds) const;
    void hold(QPointF position);
    void end();

    QPointer<VideoPlayer> m_player;
    QPointF m_pressScenePoint;
    /// The marker under a press that has not moved yet.
    std::optional<int> m_pressedCue;
    bool m_pressed = false;
};
