/*
 * Measures a callout and traces its outline, with the anchor as the origin. The widths of the
 * texts give the content's size, the paddings around that give the box, and both the outline and
 * the content's position start from the box. Nothing is kept between calls, so a change of content
 * or direction shows in the next one.
 */
#include "charts/geometry/ChartCallout.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal ARROW_WIDTH = 10;
constexpr qreal ARROW_HEIGHT = 14;
constexpr qreal CORNER = 5;
constexpr qreal CONTENT_PADDING = 6;
constexpr qreal SIDE_PADDING = 1.5 * CONTENT_PADDING;

qreal textWidth(const QString &text, const QFont &font)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text));
}

} // namespace

qreal CalloutContent::valueX() const
{
    qreal widest = 0;
    for (const Row &row : rows)
        widest = std::max(widest, textWidth(row.caption, captionFont()));
    return widest + valueGap;
}

QSizeF CalloutContent::size() const
{
    const qreal left = valueX();
    qreal width = textWidth(title, titleFont());
    for (const Row &row : rows)
        width = std::max(width, left + textWidth(row.value, valueFont()));
    // The height ends below the last row: three rows at the default step give 5 + 60 + 18 = 83.
    // Without rows, `rowY(-1)` is 5 and the height is 23.
    return {width, rowY(rows.size() - 1) + ChartCallout::TEXT_HEIGHT};
}

QRectF ChartCallout::box() const
{
    const QSizeF size = content.size() + QSizeF(2 * SIDE_PADDING, 2 * CONTENT_PADDING);
    const qreal distance = CIRCLE_RADIUS + ARROW_WIDTH;
    // Content of 100 by 83 makes a box of 118 by 95. With the arrow on the right it spans x from
    // -133 to -15.
    return {{direction == ARROW_LEFT ? distance : -distance - size.width(), -size.height() / 2}, size};
}

QPointF ChartCallout::contentPosition() const
{
    return box().topLeft() + QPointF(SIDE_PADDING, CONTENT_PADDING);
}

QPainterPath ChartCallout::outline() const
{
    const QRectF body = box();
    const qreal inner = CIRCLE_RADIUS + ARROW_WIDTH;
    const qreal outer = inner + body.width();

    QPainterPath path({CIRCLE_RADIUS, 0});
    path.lineTo(inner, -ARROW_HEIGHT / 2);
    path.lineTo(inner, body.top() + CORNER);
    path.quadTo(inner, body.top(), inner + CORNER, body.top());
    path.lineTo(outer - CORNER, body.top());
    path.quadTo(outer, body.top(), outer, body.top() + CORNER);
    path.lineTo(outer, body.bottom() - CORNER);
    path.quadTo(outer, body.bottom(), outer - CORNER, body.bottom());
    path.lineTo(inner + CORNER, body.bottom());
    path.quadTo(inner, body.bottom(), inner, body.bottom() - CORNER);
    path.lineTo(inner, ARROW_HEIGHT / 2);
    path.closeSubpath();
    // The path is built for an arrow on the left, from the box's width and not its x, and mirrored
    // about the anchor for the other side.
    return direction == ARROW_LEFT ? path : QTransform::fromScale(-1, 1).map(path);
}
