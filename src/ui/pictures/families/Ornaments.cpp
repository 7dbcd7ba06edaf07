// Rings, shadows and plates.

#include "ui/pictures/Artwork.h"
#include "ui/pictures/AssetConsts.h"
#include "ui/theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

/// A help page's hole is 190 across and lies 90 inside the ring pictures.
constexpr qreal HOLE_RADIUS = 95;
// The hole's 190 and 90 of margin on either side make up the 370, and drawRing takes its centre
// from here, so this must change together with HOLE_RADIUS.
constexpr QSizeF RING_SIZE{370, 370};

// `offset` runs from the hole's edge to the inner edge of the stroke. A pen is centred on its
// path, so half the thickness is added: offset 9 and thickness 10 give a radius of 109 and a band
// from 104 to 114.
void drawRing(QPainter &painter, qreal offset, qreal thickness, const QColor &color)
{
    const qreal radius = HOLE_RADIUS + offset + thickness / 2;
    painter.setPen(QPen(color, thickness));
    painter.drawEllipse(QRectF({}, RING_SIZE).center(), radius, radius);
}

void drawFocusRing(QPainter &painter, QSizeF)
{
    // Covers 94 to 100 from the centre, so the stroke laps one unit over the rim of the hole and
    // leaves no gap there.
    drawRing(painter, -1, 6, Theme::accent());
    drawRing(painter, 9, 10, Theme::alpha(Theme::accent(), 0.35));
    drawRing(painter, 27, 2, Theme::alpha(Theme::accent(), 0.25));
}

void drawBlackRing(QPainter &painter, QSizeF)
{
    drawRing(painter, 5, 4, Theme::alpha(Qt::black, 0.6));
}

/// Fades from one colour at the top to another at the bottom.
Artwork fade(qreal height, const QColor &top, const QColor &bottom)
{
    // Captured by value, since `top` and `bottom` refer to colours that may be gone when the
    // picture is drawn. The gradient spans the size passed in, not `height`, so it still ends at
    // the lower edge when drawn at another size.
    return {{256, height}, Artwork::Redraw, [=](QPainter &painter, QSizeF size) {
                QLinearGradient gradient(0, 0, 0, size.height());
                gradient.setColorAt(0, top);
                gradient.setColorAt(1, bottom);
                painter.fillRect(QRectF({}, size), gradient);
            }};
}

Artwork plate(qreal height, const QColor &fill, const QColor &border)
{
    return {{256, height}, Artwork::Redraw, [=](QPainter &painter, QSizeF size) {
                painter.setPen(border);
                painter.setBrush(fill);
                // The outline is one unit wide and centred on its path; without the half unit of
                // inset, its outer half would fall outside the picture.
                painter.drawRoundedRect(QRectF({}, size).adjusted(0.5, 0.5, -0.5, -0.5), Theme::controlRadius(),
                                        Theme::controlRadius());
            }};
}

/// The hint that more content lies below; the scroller turns it for its other edges.
void drawScrollArrow(QPainter &painter, QSizeF size)
{
    const qreal middle = size.width() / 2;
    painter.setPen(QPen(Theme::accent(), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{middle - 20, 11}, {middle, 23}, {middle + 20, 11}}));
}

void drawSpinner(QPainter &painter, QSizeF size)
{
    // Half of the pen's 4 lies outside the ellipse, so an inset of 3 keeps the stroke inside with
    // 1 to spare.
    const QRectF ring = QRectF({}, size).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(Theme::alpha(Theme::accent(), 0.2), 4));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Theme::accent(), 4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this is 110
    // degrees, laid over the faint full ring.
    painter.drawArc(ring, 0, 110 * 16);
}

} // namespace

// The rings, the arrow and the spinner ask Theme for their colours whenever they are drawn, while
// the fades and plates keep the colours worked out here.
void ArtworkFamilies::addOrnaments(Gallery &gallery)
{
    gallery[AssetConsts::FOCUS_CIRCLE] = {RING_SIZE, Artwork::Contain, drawFocusRing};
    gallery[AssetConsts::FOCUS_CIRCLE_BLACK] = {RING_SIZE, Artwork::Contain, drawBlackRing};
    gallery[u"SCROLL_ARROW"_s] = {{90, 35}, Artwork::Contain, drawScrollArrow};
    gallery[u"SPINNER"_s] = {{40, 40}, Artwork::Contain, drawSpinner};

    const QColor shadow = Theme::alpha(Qt::black, 0.1);
    // Both ends have the page's colour and differ only in alpha.
    gallery[AssetConsts::WHITE_SHADOW] = fade(100, Theme::alpha(Theme::page(), 0), Theme::page());
    gallery[u"TOP_SHADOW"_s] = fade(16, shadow, Qt::transparent);
    gallery[u"BOTTOM_SHADOW"_s] = fade(16, Qt::transparent, shadow);

    gallery[AssetConsts::ERROR_TEXTURE] =
        plate(32, Theme::mix(Theme::error(), Qt::white, 0.9), Theme::mix(Theme::error(), Qt::white, 0.6));
    gallery[u"FOOTER"_s] = plate(48, Theme::sidePanel(), Theme::rule());
}
