/*
 * Paints the marks that `LineScaleGeometry` computes, rebuilding the geometry on each paint. A
 * change of any property both resizes and repaints the strip.
 */
#include "ui/widgets/displays/LineScaleMarks.h"

#include "ui/widgets/displays/LineScaleGeometry.h"

#include <QPainter>

namespace {

constexpr QRgb MARK_COLOR = 0x57A1C4;

} // namespace

LineScaleMarks::LineScaleMarks(QQuickItem *parent)
    : PaintedItem(parent)
{
    connect(this, &LineScaleMarks::marksChanged, this, [this] {
        setImplicitSize(m_length + LineScaleGeometry::BAR_WIDTH, LineScaleGeometry::BAR_HEIGHT);
        update();
    });
}

void LineScaleMarks::paint(QPainter *painter)
{
    const LineScaleGeometry geometry(m_min, m_max, m_length);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // `QColor` ignores the alpha bits of a `QRgb`, so the colour is opaque. Without a pen, the
    // bars and the arrow merge.
    painter->setBrush(QColor(MARK_COLOR));
    painter->drawRects(geometry.bars(m_values));
    if (m_isChange && m_values.size() == 2)
        painter->drawPolygon(geometry.arrow(m_values.first(), m_values.last()));
}
