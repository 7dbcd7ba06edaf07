/*
 * Draws the frame and its notch as one closed outline, and repaints whenever `shapeChanged`
 * reports a new notch position.
 */
#include "features/reports/view/TrendParentBorder.h"

#include "ui/theme/Theme.h"

#include <QPainter>
#include <QPen>

TrendParentBorder::TrendParentBorder(QQuickItem *parent)
    : PaintedItem(parent)
{
    connect(this, &TrendParentBorder::shapeChanged, this, [this] { update(); });
}

void TrendParentBorder::paint(QPainter *painter)
{
    // A pen straddles its path, so the outline is inset by half a line to stay inside the item.
    const qreal half = LINE_WIDTH / 2;
    const qreal top = NOTCH_HEIGHT + half;
    const qreal right = width() - half;
    const qreal bottom = height() - half;

    QPolygonF outline{{half, top}};
    if (m_notchX >= 0) {
        // Keeps the whole notch between the corners: in an item 100 wide, a `notchX` of 3 is drawn
        // at 9.
        const qreal x = std::clamp(m_notchX, half + NOTCH_HALF_WIDTH, right - NOTCH_HALF_WIDTH);
        outline << QPointF(x - NOTCH_HALF_WIDTH, top) << QPointF(x, half) << QPointF(x + NOTCH_HALF_WIDTH, top);
    }
    outline << QPointF(right, top) << QPointF(right, bottom) << QPointF(half, bottom);

    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(Theme::accent(), LINE_WIDTH);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(outline);
}
