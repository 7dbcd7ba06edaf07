// The exercises' pictures: one of sixteen figures on one of twelve grounds, no two alike.

#include "ui/pictures/Artwork.h"
#include "ui/pictures/GamesIcons.h"
#include "ui/theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr std::array<QRgb, 12> GROUNDS{0xE8574A, 0xF28C38, 0xE5B121, 0x8DBF3F, 0x35A66B, 0x1FA8A0,
                                       0x2FA9E0, 0x3B6FD4, 0x6A5ACD, 0xA455C9, 0xE0569B, 0x4F6475};

// Figures lie within 30 of the origin, so a round crop leaves them whole.

QPointF polar(qreal radius, qreal turns)
{
    const qreal angle = 2 * std::numbers::pi * turns;
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

QPainterPath disc(qreal radius, QPointF centre = {})
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

/// Its corners alternate between the two radii.
QPainterPath star(int corners, qreal outer, qreal inner)
{
    QPainterPath path(polar(outer, 0));
    for (int corner = 1; corner < corners; ++corner)
        path.lineTo(polar(corner % 2 ? inner : outer, qreal(corner) / corners));
    path.closeSubpath();
    return path;
}

QPainterPath discsAround(int count, qreal distance, qreal radius)
{
    QPainterPath path;
    for (int index = 0; index < count; ++index)
        path.addPath(disc(radius, polar(distance, qreal(index) / count)));
    return path;
}

QPainterPath blocks(std::initializer_list<QRectF> boxes)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF &box : boxes)
        path.addRoundedRect(box, 3, 3);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

/// The discs that make up a figure with holes; the default fill rule cuts each from the one around it.
QPainterPath rings(std::initializer_list<qreal> radii)
{
    QPainterPath path;
    for (const qreal radius : radii)
        path.addPath(disc(radius));
    return path;
}

QPainterPath crescent()
{
    // Boolean operations flatten curves, so the cut is made large and scaled down.
    return QTransform::fromScale(0.01, 0.01).map(disc(2600).subtracted(disc(2100, {1400, -900})));
}

/// Every fourth figure shares its grounds, so those differ the most.
QList<QPainterPath> figures()
{
    return {
        disc(24),
        blocks({{-21, -21, 42, 42}}),
        star(10, 30, 14).translated(0, 2),
        blocks({{-24, -22, 48, 10}, {-24, -5, 48, 10}, {-24, 12, 48, 10}}),
        polygon({{7, -29}, {-19, 5}, {-3, 5}, {-7, 29}, {19, -6}, {3, -6}}),
        star(4, 30, 21),
        polygon({{-20, -24}, {20, -24}, {3, 0}, {20, 24}, {-20, 24}, {-3, 0}}),
        polygon({{0, -27}, {24, 0}, {9, 0}, {9, 25}, {-9, 25}, {-9, 0}, {-24, 0}}),
        blocks({{-24, 4, 12, 19}, {-6, -9, 12, 32}, {12, -23, 12, 46}}),
        discsAround(6, 21, 7),
        rings({26, 15}),
        blocks({{-23, -23, 20, 20}, {3, -23, 20, 20}, {-23, 3, 20, 20}, {3, 3, 20, 20}}),
        blocks({{-26, -8, 52, 16}, {-8, -26, 16, 52}}),
        crescent(),
        star(3, 29, 29).translated(0, 4),
        discsAround(3, 17, 11).translated(0, 3),
    };
}

void drawExercise(QPainter &painter, const QPainterPath &figure, const QColor &color)
{
    QLinearGradient ground(0, 0, 100, 100);
    ground.setColorAt(0, Theme::mix(color, Qt::white, 0.14));
    ground.setColorAt(1, Theme::mix(color, Qt::black, 0.08));
    painter.fillRect(0, 0, 100, 100, ground);
    painter.fillPath(disc(58, {8, 4}), Theme::alpha(Qt::white, 0.1));

    painter.fillPath(figure.translated(51.5, 52.5), Theme::alpha(Qt::black, 0.14));
    painter.fillPath(figure.translated(50, 50), Qt::white);
}

} // namespace

void ArtworkFamilies::addExercises(Gallery &gallery)
{
    const QList<QPainterPath> all = figures();
    for (std::size_t index = 0; index < GamesIcons::GAME_IDS.size(); ++index) {
        const QPainterPath &figure = all[qsizetype(index) % all.size()];
        // Steps of five keep neighbours, and the three uses of a figure, far apart on the colour wheel.
        const QColor ground = GROUNDS[index * 5 % GROUNDS.size()];
        gallery[GamesIcons::PROVIDER_BIG(GamesIcons::GAME_IDS[index])] = {
            {100, 100}, Artwork::Cover, [=](QPainter &painter, QSizeF) { drawExercise(painter, figure, ground); }};
    }
}
