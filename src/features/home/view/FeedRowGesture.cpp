/*
 * Turns the mouse events of one row into a tap, a swipe or nothing. A press stores its point,
 * moves pull the offset along, and a release or leaving the item decides the outcome. The stored
 * point means that a gesture is under way; rest clears it, so the events that still follow are
 * ignored.
 */
#include "features/home/view/FeedRowGesture.h"

#include <cmath>
#include <utility>

namespace {

constexpr qreal SWIPE_START = 10;
constexpr qreal DELETING_SHARE = 0.3;
constexpr qreal MAX_VERTICAL_DRIFT = 40;

} // namespace

FeedRowGesture::FeedRowGesture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void FeedRowGesture::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    m_hasMoved = false;
}

void FeedRowGesture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressPoint)
        return;

    const QPointF travel = event->position() - *m_pressPoint;
    m_hasMoved = m_hasMoved || travel.manhattanLength() >= 1;
    if (m_canSwipe && travel.x() > SWIPE_START) {
        // Keeps the surrounding list from taking over the drag once it counts as a swipe.
        setKeepMouseGrab(true);
        moveTo(travel.x(), false);
    }
    if (!contains(event->position()))
        finish(event->position());
}

void FeedRowGesture::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressPoint)
        finish(event->position());
}

void FeedRowGesture::mouseUngrabEvent()
{
    if (m_pressPoint)
        rest(false);
}

void FeedRowGesture::finish(QPointF position)
{
    const bool isScroll = std::abs(position.y() - m_pressPoint->y()) > MAX_VERTICAL_DRIFT;
    // Must be worked out before rest, which clears both the point and the offset. In a row 300
    // wide, an offset of 90 deletes.
    const bool deletes = !isScroll && m_offset >= DELETING_SHARE * width();
    rest(!isScroll && !deletes);

    if (deletes)
        emit swiped();
    else if (!isScroll && !m_hasMoved)
        emit tapped();
}

void FeedRowGesture::moveTo(qreal offset, bool slides)
{
    // Announced before the offset, so that the animation is switched on or off by the time the
    // offset jumps.
    if (std::exchange(m_slidesBack, slides) != slides)
        emit slidesBackChanged();
    m_offset = offset;
    emit offsetChanged();
}

void FeedRowGesture::rest(bool slides)
{
    m_pressPoint.reset();
    setKeepMouseGrab(false);
    moveTo(0, slides);
}
