/*
 * Drives a QML Flickable: it moves the content by jumps, glides and wheel turns, and tells when
 * the user is dragging. One animation serves two kinds of glide, told apart by `m_glide`: `Snap`
 * for `scrollToPosition`, which locks dragging and ends with `animationEnd`, and `Page` after a
 * drag in paging mode, which ends the touch interaction. Both go through `startGlide` and
 * `endGlide`, and a new glide or jump ends the old one first. Event filters on the window and on
 * the flickable catch presses and the wheel before the items do.
 */
#include "ui/components/scroller/ScrollerMotion.h"

#include "base/consts/AppConsts.h"
#include "base/consts/StyleConst.h"
#include "ui/theme/Theme.h"

#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A shorter drag falls back to the nearest page.
constexpr qreal PAGE_TURN_DISTANCE = 50;

bool hasEditableTextAt(const QQuickItem &item, QPointF scenePosition)
{
    if (!item.isVisible() || !item.isEnabled())
        return false;
    if (item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return item.contains(item.mapFromScene(scenePosition));
    return std::ranges::any_of(item.childItems(),
                               [&](const QQuickItem *child) { return hasEditableTextAt(*child, scenePosition); });
}

/// Below `item`, under the point: a scroller that keeps its swipes to itself.
bool hasSwipeKeeperAt(const QQuickItem &item, QPointF scenePosition)
{
    return std::ranges::any_of(item.childItems(), [&](const QQuickItem *child) {
        if (!child->isVisible() || !child->isEnabled())
            return false;
        const bool contains = child->contains(child->mapFromScene(scenePosition));
        // A clipping child shows nothing outside itself, so its subtree is skipped; without
        // clipping, descendants can still lie under the point.
        if (!contains && child->clip())
            return false;
        const auto *motion = qobject_cast<const ScrollerMotion *>(child->property("motion").value<QObject *>());
        // Other items may expose the same motion, so the child must be the flickable that it
        // drives.
        if (contains && motion && motion->flickable() == child && motion->property("keepsSwipes").toBool())
            return true;
        return hasSwipeKeeperAt(*child, scenePosition);
    });
}

} // namespace

ScrollerMotion::ScrollerMotion(QObject *parent)
    : QObject(parent)
{
    m_animation.setDuration(Theme::duration());
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::finished, this, &ScrollerMotion::endGlide);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        // Setting the start or end value can emit `valueChanged` too; with no glide running it
        // must not move the content.
        if (m_glide != Glide::None)
            moveContent(position.toPointF());
    });
}

ScrollerMotion::~ScrollerMotion()
{
    // Taken out first, so a half-destroyed object neither counts nor signals; the others lose the
    // interaction that this one still held.
    m_interactingScrollers.removeAll(this);
    countInteraction(-1);
}

// A Flickable has no public C++ class, so it is reached through its QML interface.
void ScrollerMotion::setFlickable(QQuickItem *flickable)
{
    if (m_flickable == flickable)
        return;
    if (m_flickable) {
        m_flickable->disconnect(this);
        m_flickable->removeEventFilter(this);
    }
    m_flickable = flickable;
    watchWindow(flickable ? flickable->window() : nullptr);
    if (flickable) {
        flickable->installEventFilter(this);
        connect(flickable, &QQuickItem::windowChanged, this, &ScrollerMotion::watchWindow);
        connect(flickable, SIGNAL(contentXChanged()), this, SIGNAL(positionChanged()));
        connect(flickable, SIGNAL(contentYChanged()), this, SIGNAL(positionChanged()));
        connect(flickable, SIGNAL(dragStarted()), this, SLOT(onDragStarted()));
        connect(flickable, SIGNAL(dragEnded()), this, SLOT(onDragEnded()));
        connect(flickable, SIGNAL(movementEnded()), this, SLOT(onMovementEnded()));
    }
    emit flickableChanged();
}

void ScrollerMotion::setDisableDrag(bool disable)
{
    // While a snap runs it owns the lock and releases it in `endGlide`, so a request made
    // meanwhile is dropped.
    if (m_glide != Glide::Snap)
        lock(disable);
}

bool ScrollerMotion::bounces()
{
    return AppConsts::IS_MOBILE();
}

QPointF ScrollerMotion::position() const
{
    // A list view can shift its origin as it estimates row sizes; subtracting it keeps 0 at the
    // start of the content. `moveContent` adds it back.
    return {flickableValue("contentX") - flickableValue("originX"),
            flickableValue("contentY") - flickableValue("originY")};
}

void ScrollerMotion::jumpTo(QPointF position)
{
    endGlide();
    moveContent(position);
}

void ScrollerMotion::scrollTo(QQuickItem *element, bool animate)
{
    if (!element || !m_flickable || !m_flickable->isAncestorOf(element))
        return;
    const QPointF centre = element->mapToItem(m_flickable, element->boundingRect().center());
    // In a view 400 high at position 100, an element centred at 350 in the view gives 100 + 350 -
    // 200 = 250, which puts it in the middle.
    scrollToPosition(position() + centre - m_flickable->boundingRect().center(), animate);
}

void ScrollerMotion::scrollToPosition(QPointF position, bool animate)
{
    endGlide();
    const QPointF target = bounded(position);
    if (animate && target != this->position()) {
        lock(true);
        startGlide(Glide::Snap, target);
        return;
    }
    moveContent(target);
    lock(false);
    // Emitted even if nothing had to move, so a caller waiting for the end, such as one with
    // disabled buttons, is released.
    emit animationEnd();
}

qreal ScrollerMotion::flickableValue(const char *name) const
{
    return m_flickable ? m_flickable->property(name).toReal() : 0;
}

QPointF ScrollerMotion::bounded(QPointF position) const
{
    const auto within = [this](qreal value, const char *content, const char *view) {
        // Content 300 in a view of 400 would give an upper bound of -100, invalid for
        // `std::clamp`; the inner `max` makes it 0.
        return std::clamp(value, 0.0, std::max(0.0, flickableValue(content) - flickableValue(view)));
    };
    return {within(position.x(), "contentWidth", "width"), within(position.y(), "contentHeight", "height")};
}

void ScrollerMotion::moveContent(QPointF position)
{
    if (!m_flickable)
        return;
    m_flickable->setProperty("contentX", position.x() + flickableValue("originX"));
    m_flickable->setProperty("contentY", position.y() + flickableValue("originY"));
}

void ScrollerMotion::startGlide(Glide kind, QPointF target)
{
    endGlide();
    m_animation.setStartValue(position());
    m_animation.setEndValue(target);
    // Set after the values, which must not move the content, and before `start`, whose first value
    // must.
    m_glide = kind;
    m_animation.start();
}

void ScrollerMotion::endGlide()
{
    // Cleared before the signals, so a handler that calls back into `endGlide` or starts a new
    // glide finds no old one to end twice.
    const Glide ended = std::exchange(m_glide, Glide::None);
    m_animation.stop();
    if (ended == Glide::Page) {
        setInteracting(false);
    } else if (ended == Glide::Snap) {
        lock(false);
        emit animationEnd();
    }
}

void ScrollerMotion::onDragStarted()
{
    m_dragStartX = position().x();
    setInteracting(true);
}

void ScrollerMotion::onDragEnded()
{
    if (!m_paging)
        return;
    const qreal width = flickableValue("width");
    if (m_disableDrag || width <= 0) {
        setInteracting(false);
        return;
    }
    const qreal dragged = position().x() - m_dragStartX;
    const qreal page = position().x() / width;
    const qreal turned = dragged > 0 ? std::ceil(page) : std::floor(page);
    // At width 800, a drag from 0 to 120 is 0.15 of a page and goes up to page 1; a drag to 30 is
    // under the limit and returns to 0. `bounded` stops at the last page.
    startGlide(Glide::Page, bounded({(std::abs(dragged) < PAGE_TURN_DISTANCE ? std::round(page) : turned) * width, 0}));
}

void ScrollerMotion::onMovementEnded()
{
    // A page glide carries the interaction on; `endGlide` closes it.
    if (m_glide != Glide::Page)
        setInteracting(false);
}

void ScrollerMotion::lock(bool locked)
{
    if (std::exchange(m_disableDrag, locked) != locked)
        emit draggableChanged();
}

void ScrollerMotion::setEditingText(bool editing)
{
    if (std::exchange(m_editingText, editing) != editing)
        emit draggableChanged();
}

void ScrollerMotion::setYieldingSwipe(bool yielding)
{
    if (std::exchange(m_yieldingSwipe, yielding) != yielding)
        emit draggableChanged();
}

void ScrollerMotion::setInteracting(bool interacting)
{
    if (std::exchange(m_interacting, interacting) == interacting)
        return;
    if (!interacting) {
        countInteraction(-1);
        m_interactingScrollers.clear();
        emit touchInteractionEnd();
        return;
    }
    // The scrollers on this item and its ancestors are collected once and kept, so the end counts
    // down the same ones even if the item tree has changed.
    for (const QQuickItem *item = m_flickable; item; item = item->parentItem()) {
        if (auto *scroller = item->findChild<ScrollerMotion *>(QString(), Qt::FindDirectChildrenOnly))
            m_interactingScrollers.append(scroller);
    }
    countInteraction(+1);
    emit touchInteractionStart();
}

void ScrollerMotion::countInteraction(int change)
{
    for (ScrollerMotion *scroller : std::as_const(m_interactingScrollers)) {
        if (scroller) {
            scroller->m_interactions += change;
            emit scroller->isInTouchInteractionChanged();
        }
    }
}

void ScrollerMotion::watchWindow(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool ScrollerMotion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window)
        return filterWindowEvent(event);
    if (event->type() != QEvent::Wheel)
        return false;
    onWheel(static_cast<QWheelEvent *>(event));
    return true;
}

bool ScrollerMotion::filterWindowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        // A new swipe must start from a page at rest.
        if (m_glide == Glide::Page)
            m_animation.setCurrentTime(m_animation.duration());
        // While dragging is locked, also during a snap, the press is withheld from the whole
        // window.
        if (m_disableDrag)
            return true;
        if (m_flickable) {
            const QPointF position = static_cast<QPointerEvent *>(event)->point(0).position();
            if (!AppConsts::IS_MOBILE())
                setEditingText(hasEditableTextAt(*m_flickable, position));
            setYieldingSwipe(hasSwipeKeeperAt(*m_flickable, position));
        }
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        setEditingText(false);
        setYieldingSwipe(false);
        return false;
    default:
        return false;
    }
}

void ScrollerMotion::onWheel(QWheelEvent *event)
{
    emit wheelTurned();
    const bool scrolls = flickableValue("contentHeight") > flickableValue("height");
    // An ignored wheel event can go on to an outer scroller. During a glide, scrollable content
    // still accepts it but does not move.
    event->setAccepted(scrolls);
    if (!scrolls || m_glide != Glide::None)
        return;
    // One notch is 120 units; a delta of 240 is two notches and lowers y by twice the step, down
    // to 0 at the least.
    const qreal notches = event->angleDelta().y() / qreal(QWheelEvent::DefaultDeltasPerStep);
    moveContent(bounded(position() - QPointF(0, notches * StyleConst::WHEEL_MOVEMENT_DELTA)));
}
