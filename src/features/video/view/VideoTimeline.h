#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

class VideoPlayer;

/// The timeline's touch: a press on the thumb or the track holds the thumb there, and it follows the finger until it is
/// let go; a press on a cue marker waits, and jumps to the marker's cue if it comes up without moving, or holds the
/// thumb like any other press once it moves past the platform's drag distance. `VideoControlBar` draws the timeline
/// inside it; the item is the track, from the start to the end.
class VideoTimeline : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer *player MEMBER m_player NOTIFY playerChanged)
    /// How far beyond each end of the track a press still lands on the timeline: half a touch target, so that the
    /// thumb takes a press all round at either end as it does elsewhere. The layout keeps that room free.
    Q_PROPERTY(double reach READ reach CONSTANT)

public:
    explicit VideoTimeline(QQuickItem *parent = nullptr);

    static double reach();
    bool contains(const QPointF &point) const override;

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
    /// The share of the timeline at `x`: the track's last pixel is its end, and a finger beyond an end is at that end.
    double shareAt(double x) const;
    void hold(QPointF position);
    void end();

    QPointer<VideoPlayer> m_player;
    QPointF m_pressScenePoint;
    /// Where the thumb was last held.
    double m_heldX = 0;
    /// The marker under a press that has not moved yet.
    std::optional<int> m_pressedCue;
    bool m_pressed = false;
};
