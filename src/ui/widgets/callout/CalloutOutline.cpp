/*
 * Turns a body rectangle and an arrow rectangle into one bordered shape. A change of any property
 * sizes the item to the union of the two and asks for a repaint, and `paint` then shifts back by
 * that same position, so the rectangles stay in the parent's coordinates throughout.
 */
#include "ui/widgets/callout/CalloutOutline.h"

#include "ui/theme/Theme.h"

#include <QPainter>
#include <QPainterPath>

CalloutOutline::CalloutOutline(QQuickItem *parent)
    : PaintedItem(parent)
{
    connect(this, &CalloutOutline::shapeChanged, this, [this] {
        const QRectF bounds = m_body | m_arrow;
        setPosition(bounds.topLeft());
        setSize(bounds.size());
        update();
    });
}

void CalloutOutline::paint(QPainter *painter)
{
    // A one-pixel line runs along the middle of its path, so the half-pixel inset keeps the body's
    // border within the item's bounds.
    constexpr qreal halfLine = 0.5;
    QPainterPath body;
    body.addRoundedRect(m_body.adjusted(halfLine, halfLine, -halfLine, -halfLine), Theme::controlRadius(),
                        Theme::controlRadius());
    QPainterPath arrow;
    arrow.addPolygon(arrowShape());

    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(-position());
    painter->setPen(m_borderColor);
    painter->setBrush(Theme::page());
    // Uniting the paths removes the line between body and arrow. With no direction the arrow is an
    // empty polygon and the body stands alone.
    painter->drawPath(body.united(arrow));
}

/// The base reaches a pixel into the body, so that the two merge.
QPolygonF CalloutOutline::arrowShape() const
{
    const QRectF &r = m_arrow;
    switch (m_direction) {
    case Callout::Up:
        return QPolygonF({{r.left(), r.bottom() + 1}, {r.center().x(), r.top() + 1}, {r.right(), r.bottom() + 1}});
    case Callout::Down:
        return QPolygonF({{r.left(), r.top() - 1}, {r.center().x(), r.bottom() - 1}, {r.right(), r.top() - 1}});
    case Callout::Left:
        return QPolygonF({{r.right() + 1, r.top()}, {r.left() + 1, r.center().y()}, {r.right() + 1, r.bottom()}});
    case Callout::Right:
        return QPolygonF({{r.left() - 1, r.top()}, {r.right() - 1, r.center().y()}, {r.left() - 1, r.bottom()}});
    default:
        return {};
    }
}
