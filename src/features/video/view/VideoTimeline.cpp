#include "features/video/view/VideoTimeline.h"

#include "features/video/view/VideoPlayer.h"
#include "ui/theme/Theme.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

VideoTimeline::VideoTimeline(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

double VideoTimeline::reach()
{
    return Theme::touchTarget() / 2.0;
}

bool VideoTimeline::contains(const QPointF &point) const
{
    return point.x() >= -reach() && point.x() <= width() + reach() && point.y() >= 0 && point.y() <= height();
}

std::optional<int> VideoTimeline::cueUnder(double x, double thumbX, const QList<double> &markerXs,
                                           const QList<int> &cues)
{
    const double reach = Theme::touchTarget() / 2.0;
    if (std::abs(x - thumbX) <= reach)
        return std::nullopt;
    std::optional<int> nearest;
    double nearestDistance = reach;
    for (qsizetype i = 0; i < markerXs.size() && i < cues.size(); ++i) {
        const double distance = std::abs(x - markerXs.at(i));
        if (distance <= nearestDistance) {
            nearest = cues.at(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

double VideoTimeline::xOf(double seconds) const
{
    return width() * std::min(1.0, seconds / m_player->duration());
}

double VideoTimeline::shareAt(double x) const
{
    // A finger lands on whole pixels of the screen, so the end of the track is only ever reached in its last pixel.
    // Elsewhere a pixel is worth what it shows.
    const double pixel = width() / mapRectToScene(boundingRect()).width();
    return x >= width() - pixel ? 1.0 : std::clamp(x / width(), 0.0, 1.0);
}

void VideoTimeline::mousePressEvent(QMouseEvent *event)
{
    if (!m_player || m_player->duration() <= 0 || m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_pressScenePoint = event->scenePosition();
    QList<double> markerXs;
    for (const int cue : m_player->cueMarkers())
        markerXs.append(xOf(cue));
    m_pressedCue = cueUnder(event->position().x(), xOf(m_player->position()), markerXs, m_player->cueMarkers());
    if (!m_pressedCue)
        hold(event->position());
}

void VideoTimeline::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    if (m_pressedCue) {
        const QPointF travel = event->scenePosition() - m_pressScenePoint;
        if (std::hypot(travel.x(), travel.y()) < QGuiApplication::styleHints()->startDragDistance())
            return;
        m_pressedCue.reset();
    }
    hold(event->position());
}

void VideoTimeline::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // The thumb goes where the finger comes up, which may lie beyond where it last moved.
    if (!m_pressedCue && event->position().x() != m_heldX)
        hold(event->position());
    const std::optional<int> cue = m_pressedCue;
    end();
    if (cue && m_player)
        m_player->tapCueMarker(*cue);
    event->accept();
}

void VideoTimeline::mouseUngrabEvent()
{
    // A press taken away, as by a dialog that opens over the timeline, lets the thumb go where it is.
    m_pressedCue.reset();
    end();
}

void VideoTimeline::hold(QPointF position)
{
    // The thumb keeps the press from here on, also from anything around the timeline that would take a drag.
    setKeepMouseGrab(true);
    m_heldX = position.x();
    if (m_player && width() > 0)
        m_player->holdAt(shareAt(position.x()));
}

void VideoTimeline::end()
{
    const bool wasHeld = m_pressed && !m_pressedCue;
    m_pressed = false;
    m_pressedCue.reset();
    setKeepMouseGrab(false);
    if (wasHeld && m_player)
        m_player->letGo();
}
