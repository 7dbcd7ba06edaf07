/*
 * Derives from position, content size and view size whether content goes on past the four sides,
 * and shows an arrow there for a while when content is new. The setters of `ScrollerEdges` store a
 * value and run `evaluate`, which first updates `continues` on the four edges and then shows or
 * drops arrows for the directions that were resized. Scrolling passes no direction, so it can end
 * an arrow but not start one. In a `ScrollerEdge`, a single-shot timer holds the arrow and then
 * starts the fade.
 */
#include "ui/components/scroller/ScrollerEdges.h"

#include <cmath>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto ARROW_SHOW_TIME = 2000ms;
constexpr int ARROW_FADE_MS = 500;
constexpr qreal FADE_START_OPACITY = 0.5;
constexpr qreal START_SIDE_OPACITY = 0.5;
constexpr qreal END_SIDE_OPACITY = 0.7;

} // namespace

ScrollerEdge::ScrollerEdge(qreal shownOpacity, QObject *parent)
    : QObject(parent)
    , m_shownOpacity(shownOpacity)
{
    m_fade.setDuration(ARROW_FADE_MS);
    m_fade.setStartValue(FADE_START_OPACITY);
    m_fade.setEndValue(0.0);
    m_fadeTimer.setSingleShot(true);
    connect(&m_fadeTimer, &Timer::timeout, this, [this] { m_fade.start(); });
    connect(&m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setArrowOpacity(v.toReal()); });
    connect(&m_fade, &QVariantAnimation::finished, this, &ScrollerEdge::arrowFaded);
}

void ScrollerEdge::setContinues(bool continues)
{
    if (std::exchange(m_continues, continues) == continues)
        return;
    // An arrow that says there is more beyond the edge goes as soon as the end comes into sight, rather than lie on
    // the last content until its time is up.
    if (!continues && m_arrowOpacity > 0 && m_fade.state() != QAbstractAnimation::Running) {
        // Without the stop, content ending after 1000 ms would fade the arrow by 1500, and the
        // timeout at 2000 would light it again at 0.5.
        m_fadeTimer.stop();
        m_fade.start();
    }
    emit continuesChanged();
}

void ScrollerEdge::showArrow()
{
    if (!m_continues)
        return;
    // A running fade would overwrite the opacity set next. Stopped midway, it emits no
    // `arrowFaded`.
    m_fade.stop();
    setArrowOpacity(m_shownOpacity);
    m_fadeTimer.start(ARROW_SHOW_TIME);
}

void ScrollerEdge::dropArrow()
{
    m_fadeTimer.stop();
    m_fade.stop();
    setArrowOpacity(0);
}

void ScrollerEdge::setArrowOpacity(qreal opacity)
{
    if (std::exchange(m_arrowOpacity, opacity) != opacity)
        emit arrowOpacityChanged();
}

ScrollerEdges::ScrollerEdges(QObject *parent)
    : QObject(parent)
    , m_top(new ScrollerEdge(START_SIDE_OPACITY, this))
    , m_bottom(new ScrollerEdge(END_SIDE_OPACITY, this))
    , m_left(new ScrollerEdge(START_SIDE_OPACITY, this))
    , m_right(new ScrollerEdge(END_SIDE_OPACITY, this))
{
    for (const ScrollerEdge *edge : {m_top, m_bottom, m_left, m_right})
        connect(edge, &ScrollerEdge::arrowFaded, this, &ScrollerEdges::arrowHide);
}

void ScrollerEdges::setPosition(QPointF position)
{
    m_position = position;
    evaluate({});
}

void ScrollerEdges::setContentSize(QSizeF size)
{
    Qt::Orientations resized;
    // Compared before `m_contentSize` is overwritten, axis by axis: a list that grows in height
    // brings no left or right arrow.
    resized.setFlag(Qt::Horizontal, size.width() != m_contentSize.width() && !m_moving);
    resized.setFlag(Qt::Vertical, size.height() != m_contentSize.height() && !m_moving);
    m_contentSize = size;
    evaluate(resized);
}

void ScrollerEdges::setViewSize(QSizeF size)
{
    // Content often has its size before the scroller has one; it is new to the user all the same.
    const bool appears = m_viewSize.isEmpty();
    m_viewSize = size;
    evaluate(appears ? Qt::Horizontal | Qt::Vertical : Qt::Orientations());
}

void ScrollerEdges::setEndMargin(qreal margin)
{
    m_endMargin = margin;
    evaluate({});
}

void ScrollerEdges::showOrDrop(ScrollerEdge &edge)
{
    if (edge.continues())
        edge.showArrow();
    else
        edge.dropArrow();
}

void ScrollerEdges::evaluate(Qt::Orientations resized)
{
    const bool laidOut = !m_viewSize.isEmpty();
    const QSizeF range = m_contentSize - m_viewSize;
    const bool wide = laidOut && range.width() > 0;
    m_top->setContinues(laidOut && m_position.y() > 0);
    // With content 1000, view 400 and margin 50, the bottom continues while y is below 550.
    m_bottom->setContinues(laidOut && m_position.y() < range.height() - m_endMargin);
    m_left->setContinues(wide && std::trunc(m_position.x()) > 0);
    // Whole pixels count here: content 1000.6 in a view of 400 leaves 600.6, and at x 600.2 both
    // sides truncate to 600, so nothing is left to the right.
    m_right->setContinues(wide && std::trunc(m_position.x()) < std::trunc(range.width()));

    if (resized.testFlag(Qt::Horizontal)) {
        showLeftArrow();
        showRightArrow();
    }
    if (resized.testFlag(Qt::Vertical)) {
        // Content can change its size several times in one layout; only the last counts.
        showOrDrop(*m_bottom);
        showOrDrop(*m_top);
    }
    emit geometryChanged();
}
