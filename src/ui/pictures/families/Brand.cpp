// The logo and the login backgrounds, which share its shapes.

#include "ui/pictures/Artwork.h"
#include "ui/pictures/AssetConsts.h"
#include "ui/theme/ColorStyles.h"
#include "ui/theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

/// A square whose right side is a half circle.
QPainterPath bowl(const QRectF &box)
{
    QPainterPath path(box.topLeft());
    // `arcTo` first draws a line to the arc's start, here the middle of the top edge, and then
    // sweeps clockwise to the middle of the bottom edge. A box from x = 38 to 98 is straight up to
    // 68 and round from there.
    path.arcTo(box, 90, -180);
    path.lineTo(box.bottomLeft());
    path.closeSubpath();
    return path;
}

/// A square with two opposite corners rounded away.
QPainterPath leaf(const QRectF &box)
{
    QPainterPath path(box.topRight());
    // Runs from the middle of the top edge to the middle of the left one, rounding the top left
    // corner. The second arc does the same at the bottom right, and the other two corners stay
    // sharp.
    path.arcTo(box, 90, 90);
    path.lineTo(box.bottomLeft());
    path.arcTo(box, 270, 90);
    path.closeSubpath();
    return path;
}

/// A "P" of a stem and a bowl, and the one dot to remember.
void drawMark(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.translate(box.topLeft());
    // From here on the numbers are hundredths of the box, so the mark keeps its proportions at any
    // size.
    painter.scale(box.width() / 100, box.height() / 100);
    painter.setBrush(Theme::accent());
    // A radius of half the width makes both ends of the stem half circles.
    painter.drawRoundedRect(QRectF(6, 0, 26, 100), 13, 13);
    painter.drawPath(bowl({38, 0, 60, 60}));
    painter.setBrush(Theme::alpha(Theme::accent(), 0.5));
    // Ends at 72 + 28 = 100, level with the foot of the stem.
    painter.drawEllipse(QRectF(38, 72, 28, 28));
    painter.restore();
}

void drawLogo(QPainter &painter, QSizeF size)
{
    // All measures follow the height, so one drawing serves both logo sizes. At a height of 118
    // the mark is about 66 high and starts at 3.5, and the word's baseline lies at 111.
    const qreal side = size.height() * 0.56;
    drawMark(painter, {(size.width() - side) / 2, size.height() * 0.03, side, side});

    QPainterPath word;
    word.addText(0, 0, Theme::font(qRound(size.height() * 0.3), QFont::DemiBold), u"Pavlet"_s);
    // The outline's own bounds are centred, which ignores the blank margins that the font puts
    // around letters.
    word.translate(size.width() / 2 - word.boundingRect().center().x(), size.height() * 0.94);
    painter.fillPath(word, Theme::strongText());
}

void drawSplash(QPainter &painter, QSizeF size)
{
    // On 400 by 400 the logo gets a band of 400 by 200 that starts at y = 100. The shift is left
    // in place, as `Pictures::paint` restores the painter after drawing.
    painter.translate(0, size.height() / 4);
    drawLogo(painter, {size.width(), size.height() / 2});
}

void drawDots(QPainter &painter, QPointF corner, int columns, int rows)
{
    for (int index = 0; index < columns * rows; ++index) {
        // Lights the dots 2, 9, 16 and so on. Four columns put 9 in the third row and five put it
        // in the second, so the two grids look different.
        const bool lit = index % 7 == 2;
        painter.setBrush(Theme::alpha(Qt::white, lit ? 0.7 : 0.22));
        const int row = index / columns;
        // `corner` is the centre of the first dot, and the others follow 30 apart.
        painter.drawEllipse(corner + QPointF(index % columns, row) * 30, 5, 5);
    }
}

/// The middle stays calm, for the login panel.
void drawBackground(QPainter &painter, QSizeF size, const QColor &color)
{
    QLinearGradient ground({0, 0}, {size.width(), size.height()});
    ground.setColorAt(0, Theme::mix(color, Qt::white, 0.16));
    ground.setColorAt(1, Theme::mix(color, QColor(0x10, 0x30, 0x48), 0.26));
    painter.fillRect(QRectF({}, size), ground);

    const QColor light = Theme::alpha(Qt::white, 0.1);
    const QColor shade = Theme::alpha(QColor(0x10, 0x30, 0x48), 0.08);
    // Positions are fixed for the canvas of 1024 by 768. This shape runs from -120 to 440 across
    // and down to 890; what lies beyond the canvas is clipped by `Pictures::paint`.
    painter.fillPath(bowl({-120, 330, 560, 560}), shade);
    painter.fillPath(leaf({720, -130, 430, 430}), light);
    painter.fillPath(leaf({70, 520, 170, 170}), light);

    painter.setBrush(light);
    painter.drawEllipse(QPointF(60, 20), 250, 250);
    painter.drawEllipse(QPointF(960, 760), 240, 240);
    // Lies over the larger disc with the same centre, and the two translucent whites add up to a
    // lighter core.
    painter.drawEllipse(QPointF(960, 760), 140, 140);
    painter.drawEllipse(QPointF(262, 196), 44, 44);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(960, 300), 84, 84);

    drawDots(painter, {72, 348}, 4, 4);
    drawDots(painter, {760, 430}, 5, 3);
}

Artwork background(QRgb color)
{
    // The colour is captured by value, since the drawing runs long after this call. `QColor`
    // ignores the alpha of a `QRgb`, so colours written with six digits are opaque.
    return {{1024, 768}, Artwork::Cover, [color](QPainter &p, QSizeF size) { drawBackground(p, size, color); }};
}

} // namespace

void ArtworkFamilies::addBrand(Gallery &gallery)
{
    gallery[AssetConsts::LOGO_BIG] = {{150, 118}, Artwork::Contain, drawLogo};
    gallery[AssetConsts::LOGO_SMALL] = {{70, 56}, Artwork::Contain, drawLogo};
    gallery[AssetConsts::SPLASH] = {{400, 400}, Artwork::Contain, drawSplash};
    gallery[AssetConsts::LOGO_MARK] = {{64, 64}, Artwork::Contain, [](QPainter &painter, QSizeF size) {
                                           drawMark(painter, {{}, size});
                                       }};

    // Each scheme gets its own key, made from its name; two schemes of the same name would leave
    // only the later one's background.
    for (const ColorStyleVO &scheme : ColorStyles::PROVIDER)
        gallery[AssetConsts::loginBackground(scheme.name)] = background(scheme.primaryColor);
    gallery[u"LOGIN_BG"_s] = background(ColorStyles::DEFAULT.primaryColor);
    gallery[AssetConsts::KX_BG] = background(0xFF9430);
    gallery[AssetConsts::HZ_BG] = background(0x3F6FD8);
    gallery[AssetConsts::VN_BG] = background(0x4A6B82);
}
